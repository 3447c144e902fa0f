/*
 * Builds and reads the controls that the notation's property dialogs share, on top of the text
 * rules of dialogtext. The face and size lists are each filled from one list. A helper shows a
 * stored value by selecting its entry, or else shows the stored text as it is. Readers turn typed
 * UTF-8 into the stored Windows-1252 form; on failure they show a string-table message and give
 * the control the focus again. Radio groups that may have none checked need a hidden radio named
 * "none", made right after the group's last radio, which checkRadio finds by walking the group.
 */
#include "PropertyDialogControls.h"

#include "CDiagramEntity.h"
#include "CFODropColorButton.h"
#include "DiagramPicture.h"
#include "DialogText.h"
#include "Encoding.h"
#include "NotationSample.h"
#include "StringTable.h"
#include "UserInterface.h"
#include "WxText.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/fontenum.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tooltip.h>

#include <algorithm>

namespace propertycontrols {

const std::vector<CString>& fontFaces() {
    // Filled on the first call by a static local, so faces installed later in the run are not
    // listed.
    static const std::vector<CString> faces = [] {
        std::vector<std::string> names;
        for (const wxString& face : wxFontEnumerator::GetFacenames())
            names.push_back(face.utf8_string());
        return dialogtext::listableFontFaces(names);
    }();
    return faces;
}

namespace {

void show(wxComboBox* list, const std::vector<CString>& entries, const CString& stored) {
    // A negative index means the stored text is no entry, so it goes into the edit part as it is
    // and OK reads it back unchanged, as with a face the desktop lacks.
    const int index = dialogtext::findStoredEntry(entries, stored);
    if (index >= 0)
        list->SetSelection(index);
    else
        list->SetValue(toWx(stored));
}

wxComboBox* newList(wxWindow* parent, int id, const std::vector<CString>& entries) {
    wxArrayString texts;
    texts.reserve(entries.size());
    for (const CString& entry : entries)
        texts.push_back(toWx(entry));
    // wxCB_DROPDOWN lets the list hold text that is no entry, which show() and the readers rely
    // on.
    return new wxComboBox(parent, id, "", wxDefaultPosition, wxDefaultSize, texts, wxCB_DROPDOWN);
}

} // namespace

void showFontName(wxComboBox* list, const CString& fontName) {
    show(list, fontFaces(), fontName);
}

void showFontSize(wxComboBox* list, int fontSize) {
    CString size;
    // Formatted as a plain decimal, as the entries are, so size 12 finds the entry "12".
    size.Format("%d", fontSize);
    show(list, dialogtext::fontSizeEntries(), size);
}

int fontSizeOf(const wxComboBox* list) {
    return dialogtext::leadingNumber(fromWx(list->GetValue()));
}

bool readFontName(wxWindow* dialog, int id, CString& fontName) {
    auto* list = dynamic_cast<wxComboBox*>(dialog->FindWindow(id));
    // A missing control reads as an empty name, which the test below accepts.
    const std::string typed = list ? list->GetValue().utf8_string() : std::string();
    // An empty name is the desktop's default face, as the painter takes it.
    if (typed.empty() || dialogtext::isListableFontFace(typed)) {
        // fontName changes only here, converted to the Windows-1252 form that records carry.
        fontName = CString(encoding::utf8ToCp1252(typed));
        return true;
    }
    CString message;
    message.Format(loadString(33581), fromWx(wxString::FromUTF8(typed)).GetString());
    ui::AfxMessageBox(message, MB_ICONEXCLAMATION);
    if (list)
        list->SetFocus();
    return false;
}

wxComboBox* newFontList(wxWindow* parent, int id) {
    return newList(parent, id, fontFaces());
}

wxComboBox* newSizeList(wxWindow* parent, int id) {
    return newList(parent, id, dialogtext::fontSizeEntries());
}

wxSizer* newColorButton(wxWindow* parent, int id, const CString& text) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new CFODropColorButton(parent, id), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(new wxStaticText(parent, wxID_ANY, toWx(text)), 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

wxSizer* newFontControls(wxWindow* parent, int fontId, int sizeId, int colorId) {
    // Two columns: the face list beside the size list, then the colour button beside Bold; only
    // the face list stretches. Bold is 1062 whatever ids are passed.
    auto* font = new wxFlexGridSizer(2, wxSize(6, 6));
    font->Add(newFontList(parent, fontId), 0, wxEXPAND);
    font->Add(newSizeList(parent, sizeId));
    font->Add(newColorButton(parent, colorId, "Select Color"));
    font->Add(new wxCheckBox(parent, 1062, "Bold"), 0, wxALIGN_CENTER_VERTICAL);
    return font;
}

bool readStoredText(wxWindow* dialog, int id, const CString& fieldLabel, CString& text) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id));
    const wxString typed = edit ? edit->GetValue() : wxString();
    const std::string utf8 = typed.utf8_string();
    if (dialogtext::toStoredText(utf8, text))
        return true;
    // The character is named by its code: Windows-1252 cannot show it.
    const wxString character = wxString::FromUTF8(dialogtext::firstCharacterOutsideWindows1252(utf8));
    CString code;
    // For example "ā" gives "U+0101"; if no such character is found, the code shows as U+0000.
    code.Format("U+%04X", character.empty() ? 0u : static_cast<unsigned>(character[0].GetValue()));
    CString message;
    message.Format(loadString(33580), fieldLabel.GetString(), code.GetString());
    ui::AfxMessageBox(message, MB_ICONEXCLAMATION);
    if (edit)
        edit->SetFocus();
    return false;
}

void showStoredText(wxWindow* dialog, int id, const CString& text) {
    CString shown = text;
    // Stored CR LF becomes the edit's "\n", and ChangeValue shows it without raising a text-change
    // event.
    shown.Replace("\r\n", "\n");
    if (auto* edit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id)))
        edit->ChangeValue(toWx(shown));
}

void setWrappedToolTip(wxWindow* control, UINT stringId) {
    const CString text = loadString(stringId);
    if (text.IsEmpty()) {
        control->UnsetToolTip();
        return;
    }
    // Lines are measured in the default GUI font on a client DC of the control. The 400-pixel
    // limit is scaled by FromDIP, so on a display at twice the scale lines break near 800 pixels.
    wxClientDC dc(control);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const CString wrapped =
        dialogtext::wrapToWidth(text, control->FromDIP(kToolTipWidth),
                                [&](const CString& line) { return dc.GetTextExtent(toWx(line)).GetWidth(); });
    control->SetToolTip(toWx(wrapped));
}

namespace {

constexpr const char* kNoneRadioName = "none";

} // namespace

wxRadioButton* newNoneRadio(wxWindow* parent) {
    // Its name is how checkRadio tells it from the group's real radios; being hidden, it can be on
    // while the user sees no radio on.
    auto* none = new wxRadioButton(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, kNoneRadioName);
    none->Hide();
    return none;
}

void checkRadio(wxWindow* dialog, const std::vector<int>& group, int id) {
    // An id in the group is checked directly; the toolkit then clears the group's other radios.
    if (std::find(group.begin(), group.end(), id) != group.end()) {
        if (auto* radio = dynamic_cast<wxRadioButton*>(dialog->FindWindow(id)))
            radio->SetValue(true);
        return;
    }
    if (group.empty())
        return;
    // The hidden radio of the group comes right after its last radio.
    auto* last = dynamic_cast<wxRadioButton*>(dialog->FindWindow(group.back()));
    // Walks on from the last listed radio through the rest of its group to the hidden one. For
    // group {A, B, C} with the hidden radio made after C, an id of 0 checks the hidden radio and
    // A, B and C show off.
    for (wxRadioButton* radio = last ? last->GetNextInGroup() : nullptr; radio;
         radio = radio->GetNextInGroup())
        if (radio->GetName() == kNoneRadioName) {
            radio->SetValue(true);
            return;
        }
    // With no hidden radio found, every member is cleared one by one.
    for (int member : group)
        if (auto* radio = dynamic_cast<wxRadioButton*>(dialog->FindWindow(member)))
            radio->SetValue(false);
}

int checkedRadio(const wxWindow* dialog, const std::vector<int>& group) {
    // Only the listed ids are asked, so the hidden radio being on gives 0.
    for (int id : group)
        if (auto* radio = dynamic_cast<wxRadioButton*>(dialog->FindWindow(id)); radio && radio->GetValue())
            return id;
    return 0;
}

void chooseOnClick(wxStaticBitmap* picture, wxRadioButton* radio) {
    picture->Bind(wxEVT_LEFT_DOWN, [radio](wxMouseEvent&) {
        radio->SetValue(true);
        radio->SetFocus();
    });
}

wxBitmap toBitmap(const DiagramPicture& picture) {
    // A null or empty picture gives an invalid bitmap, which callers test with IsOk.
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return wxBitmap();
    // Left uncleared, since the loops below set every pixel and its alpha.
    wxImage image(picture.width(), picture.height(), false);
    if (!image.IsOk())
        return wxBitmap();
    image.InitAlpha();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const COLORREF color = picture.pixel(x, y);
            // COLORREF keeps red in the low byte, then green, then blue: 0x00336699 gives red
            // 0x99, green 0x66 and blue 0x33.
            image.SetRGB(x, y, color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
            image.SetAlpha(x, y, static_cast<unsigned char>(picture.alpha(x, y)));
        }
    return wxBitmap(image);
}

wxSizer* pictureAndControl(wxWindow* picture, wxWindow* control) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(picture, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    row->Add(control, 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

wxStaticBitmap* newNotationPicture(wxWindow* parent, int id, CDiagramEntity& node, int width, int height) {
    return new wxStaticBitmap(parent, id, toBitmap(renderNotationSample(node, width, height)));
}

} // namespace propertycontrols
