/*
 * Gives every dialog of the program a common base over the toolkit's dialog. The constructor
 * routes the initialise event, the OK and Cancel buttons, the close box and Escape to virtual
 * handlers. DoModal runs the opening logic once through ensureInitialised and then hands the
 * window to runModal. runModal uses a process-wide runner when one is installed, so windows can be
 * answered without a display, and a path attached with answerChooser replaces a chooser's own.
 * Control access, value exchange and layout helpers forward to the controls namespace and the
 * ControlExchange member.
 */
#include "TolvaneDialog.h"

#include "ControlValues.h"
#include "FileSystem.h"
#include "WinTypes.h"
#include "WxText.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>

namespace {

// The space between the window's edge and its controls.
constexpr int kPadding = 10;

// A function-local static holds one runner per process. While it is empty, runModal falls back to
// ShowModal.
TolvaneDialog::ModalRunner& installedRunner() {
    static TolvaneDialog::ModalRunner runner;
    return runner;
}

} // namespace

TolvaneDialog::TolvaneDialog(wxWindow* parent, const CString& caption, long style)
    : wxDialog(parent, wxID_ANY, toWx(caption), wxDefaultPosition, wxDefaultSize, style) {
    // Both the init event and DoModal go through ensureInitialised, so the opening logic runs once
    // whichever comes first.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { ensureInitialised(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    // When OnCancel refused and so did not end the dialog, the close is vetoed where allowed,
    // keeping the window open.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        OnCancel();
        if (!m_ended && event.CanVeto())
            event.Veto();
    });
    // Escape is Cancel, also in a dialog without a Cancel button.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Escape is consumed by OnCancel; every other key is skipped on so the controls still
        // receive it.
        if (event.GetKeyCode() == WXK_ESCAPE)
            OnCancel();
        else
            event.Skip();
    });
}

bool TolvaneDialog::OnInitDialog() {
    m_initialised = true;
    updateData(false);
    return true;
}

bool TolvaneDialog::ensureInitialised() {
    // m_opened starts true, so a dialog whose OnInitDialog was called directly counts as opened.
    // Otherwise the first call's answer is kept for every later call.
    if (!m_initialised) {
        m_initialised = true;
        m_opened = OnInitDialog();
    }
    return m_opened;
}

void TolvaneDialog::OnOK() {
    // Members are read before ending, so a caller seeing IDOK finds the edited values.
    updateData(true);
    endDialog(wxID_OK);
}

void TolvaneDialog::OnCancel() {
    endDialog(wxID_CANCEL);
}

int TolvaneDialog::DoModal() {
    if (!ensureInitialised())
        return 0;
    // Reset so that a dialog shown again starts as not ended.
    m_ended = false;
    // Only wxID_OK maps to IDOK; any other code, including a runner's, counts as IDCANCEL.
    return runModal(*this) == wxID_OK ? IDOK : IDCANCEL;
}

int TolvaneDialog::runModal(wxDialog& dialog) {
    if (installedRunner())
        return installedRunner()(dialog);
    return dialog.ShowModal();
}

void TolvaneDialog::setModalRunner(ModalRunner runner) {
    installedRunner() = std::move(runner);
}

namespace {

// The answer a runner gave in a chooser's place, kept by the chooser.
class ChooserAnswer : public wxClientData {
public:
    explicit ChooserAnswer(const CString& path) : m_path(path) {}
    const CString& getPath() const { return m_path; }

private:
    CString m_path;
};

} // namespace

CString TolvaneDialog::chosenPath(wxDialog& chooser) {
    // An answer attached by answerChooser wins over the chooser's own path.
    if (auto* answer = dynamic_cast<ChooserAnswer*>(chooser.GetClientObject()))
        return answer->getPath();
    wxString path;
    if (auto* files = dynamic_cast<wxFileDialog*>(&chooser))
        path = files->GetPath();
    else if (auto* folders = dynamic_cast<wxDirDialog*>(&chooser))
        path = folders->GetPath();
    // A dialog that is neither a file nor a folder chooser gives an empty path.
    return platform::fromDiskName(path.utf8_string());
}

CString TolvaneDialog::chooseFileToOpen(wxWindow* parent, const CString& proposedName) {
    wxFileDialog open(parent, wxFileSelectorPromptStr, "", toWx(proposedName),
                      wxFileSelectorDefaultWildcardStr, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Any code but wxID_OK, from the user or a runner, gives an empty path.
    if (runModal(open) != wxID_OK)
        return CString();
    return chosenPath(open);
}

void TolvaneDialog::answerChooser(wxDialog& chooser, const CString& path) {
    chooser.SetClientObject(new ChooserAnswer(path));
}

void TolvaneDialog::endDialog(int result) {
    // The flag is set before ending, so the close handler sees an ended dialog and does not veto.
    m_ended = true;
    endModal(*this, result);
}

void TolvaneDialog::endModal(wxDialog& dialog, int result) {
    dialog.SetReturnCode(result);
    // A modal dialog leaves its loop and a modeless one is hidden. One neither modal nor shown
    // only keeps the code, which is how tests drive it.
    if (dialog.IsModal())
        dialog.EndModal(result);
    else if (dialog.IsShown())
        dialog.Hide();
}

CString TolvaneDialog::getText(int id) const {
    return controls::getText(this, id);
}

void TolvaneDialog::setText(int id, const CString& text) {
    controls::setText(this, id, text);
}

bool TolvaneDialog::isChecked(int id) const {
    return controls::isChecked(this, id);
}

void TolvaneDialog::setChecked(int id, bool checked) {
    controls::setChecked(this, id, checked);
}

void TolvaneDialog::enable(int id, bool enabled) {
    controls::enable(this, id, enabled);
}

void TolvaneDialog::finishLayout(wxSizer* content, long buttons) {
    auto* window = new wxBoxSizer(wxVERTICAL);
    // The content takes all extra space, padded on every side. The button row below is padded
    // except at its top, where the content's padding already separates them.
    window->Add(content, 1, wxEXPAND | wxALL, kPadding);
    auto* row = new wxStdDialogButtonSizer;
    if (buttons & wxOK)
        row->AddButton(new wxButton(this, wxID_OK));
    if (buttons & wxCANCEL)
        row->AddButton(new wxButton(this, wxID_CANCEL));
    if (buttons & wxHELP)
        row->AddButton(new wxButton(this, wxID_HELP));
    row->Realize();
    window->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kPadding);
    // The window is never smaller than its controls need.
    SetSizerAndFit(window);
    // The fitted size becomes the least size, so shrinking the window never clips a control.
    SetMinSize(GetSize());
    if (wxWindow* ok = FindWindow(wxID_OK))
        static_cast<wxButton*>(ok)->SetDefault();
}

void TolvaneDialog::finishApplyLayout(wxSizer* content) {
    finishLayout(content, wxOK);
    if (wxWindow* apply = FindWindow(wxID_OK)) {
        // The new label changes the button's width, so the size hints are fitted again and the
        // least size is reset.
        apply->SetLabel("Apply");
        GetSizer()->SetSizeHints(this);
        SetMinSize(GetSize());
    }
}

void TolvaneDialog::exchangeText(int id, CString* member) {
    m_exchange.addText(id, member);
}

void TolvaneDialog::exchangeCheck(int id, int* member) {
    m_exchange.addCheck(id, member);
}

// save true reads the controls into the members; false writes the members into the controls, in
// registration order.
void TolvaneDialog::updateData(bool save) {
    m_exchange.update(this, save);
}

void TolvaneDialog::exchangeSelection(int id, int* member) {
    m_exchange.addSelection(id, member);
}

void TolvaneDialog::exchangeDropColorButton(int id, DWORD* member) {
    m_exchange.addDropColorButton(id, member);
}

wxStaticBoxSizer* TolvaneDialog::newGroup(int id, const CString& caption, wxSizer* content) {
    return controls::newGroup(this, id, caption, content);
}

wxFlexGridSizer* TolvaneDialog::newForm() {
    return controls::newForm();
}

void TolvaneDialog::addFormRow(wxFlexGridSizer* form, int labelId, const CString& label, wxWindow* control) {
    controls::addFormRow(this, form, labelId, label, control);
}

void TolvaneDialog::addFormRow(wxFlexGridSizer* form, int labelId, const CString& label, wxSizer* row) {
    controls::addFormRow(this, form, labelId, label, row);
}

wxTextCtrl* TolvaneDialog::newEdit(int id, long style, int columns) {
    return controls::newEdit(this, id, style, columns);
}
