/*
 * Edits a picture node's file, linked item, address, three scripts and target. The constructor
 * copies these from the node into members, finds the linked item by its key, builds the rows and
 * binds the two "Get" buttons. Each "Get" handler changes its member and the disabled edit beside
 * it at once. OnOK reads the five typed texts into locals, copies a newly chosen bitmap, and only
 * when both succeed ends the dialog and writes the node; any earlier return leaves the node and
 * members as they were.
 */
#include "CImageProperties.h"

#include "BitmapGet.h"
#include "CSelectProcessItemDlgMgt.h"
#include "CWF_Image.h"
#include "Item.h"
#include "Project.h"
#include "PropertyDialogControls.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {

// The typed texts: control, label (naming the field in a message) and member.
struct TypedText {
    // A pointer to member lets OnOK move each of the five texts with one loop.
    int id;
    const char* label;
    CString CImageProperties::*member;
};

} // namespace

CImageProperties::CImageProperties(CWF_Image* node, Project* project, wxWindow* parent)
    : TolvaneDialog(parent, "Image properties"), m_node(node), m_project(project),
      m_picturePath(node->getBitmapFile()), m_url(node->getUrl()), m_onMouseOver(node->getOnMouseOver()),
      m_onMouseOut(node->getOnMouseOut()), m_onClick(node->getOnClick()), m_target(node->getTarget()) {
    // Looked up only with a non-empty key and a project; otherwise m_linkedItem stays null and the
    // name empty.
    if (!node->getLinkedItemKey().IsEmpty() && project)
        m_linkedItem = project->findItemByUid(node->getLinkedItemKey());
    if (m_linkedItem)
        m_linkedItemName = m_linkedItem->getNameByLanguage(0);

    // A shown value that only "Get" changes, and its button.
    const auto chosen = [this](int editId, int buttonId) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        wxTextCtrl* edit = newEdit(editId, 0, 40);
        // Disabled so that only "Get" can change the shown value.
        edit->Enable(false);
        row->Add(edit, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        row->Add(new wxButton(this, buttonId, "Get"), 0, wxALIGN_CENTER_VERTICAL);
        return row;
    };
    wxFlexGridSizer* file = newForm();
    addFormRow(file, wxID_ANY, "Image file", chosen(IDC_IMAGE_FILE, IDC_GET_IMAGE));
    addFormRow(file, wxID_ANY, "Linked item", chosen(IDC_LINKED_ITEM, IDC_GET_ITEM));
    wxFlexGridSizer* link = newForm();
    addFormRow(link, wxID_ANY, "URL", newEdit(IDC_URL, 0, 40));
    addFormRow(link, wxID_ANY, "onMouseOver", newEdit(IDC_ON_MOUSE_OVER, 0, 40));
    addFormRow(link, wxID_ANY, "onMouseOut", newEdit(IDC_ON_MOUSE_OUT, 0, 40));
    addFormRow(link, wxID_ANY, "onClick", newEdit(IDC_ON_CLICK, 0, 40));
    addFormRow(link, wxID_ANY, "target", newEdit(IDC_TARGET, 0, 40));
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(newGroup(wxID_ANY, "", file), 0, wxEXPAND);
    content->Add(newGroup(wxID_ANY, "", link), 0, wxEXPAND | wxTOP, 10);
    finishLayout(content);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnGetImageFile(); }, IDC_GET_IMAGE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnGetLinkedItem(); }, IDC_GET_ITEM);

    exchangeText(IDC_LINKED_ITEM, &m_linkedItemName);
    exchangeText(IDC_IMAGE_FILE, &m_picturePath);
    exchangeText(IDC_ON_MOUSE_OUT, &m_onMouseOut);
    exchangeText(IDC_ON_MOUSE_OVER, &m_onMouseOver);
    exchangeText(IDC_URL, &m_url);
    exchangeText(IDC_ON_CLICK, &m_onClick);
    exchangeText(IDC_TARGET, &m_target);
}

void CImageProperties::OnGetImageFile() {
    // Only .bmp files are offered, and the file must exist.
    wxFileDialog open(this, wxFileSelectorPromptStr, "", "", "bmp file (*.bmp)|*.bmp",
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (runModal(open) != wxID_OK)
        return;
    // Keeps the full path and marks it chosen, so OnOK knows to copy it into the node's folder.
    m_picturePath = chosenPath(open);
    m_fileChosen = true;
    setText(IDC_IMAGE_FILE, m_picturePath);
}

void CImageProperties::OnGetLinkedItem() {
    // Without a project there is nothing to choose from, so "Get" does nothing.
    if (!m_project)
        return;
    CSelectProcessItemDlgMgt chooser(m_project, CSelectProcessItemDlgMgt::kAnyItem, nullptr);
    if (chooser.DoModal() != IDOK)
        return;
    m_linkedItem = chooser.m_selectedItem;
    // The chooser may return no item; the name then clears, and OK writes an empty key.
    m_linkedItemName = m_linkedItem ? m_linkedItem->getNameByLanguage(0) : CString();
    setText(IDC_LINKED_ITEM, m_linkedItemName);
}

void CImageProperties::OnOK() {
    static const TypedText kTexts[] = {
        {IDC_URL, "URL", &CImageProperties::m_url},
        {IDC_ON_MOUSE_OVER, "onMouseOver", &CImageProperties::m_onMouseOver},
        {IDC_ON_MOUSE_OUT, "onMouseOut", &CImageProperties::m_onMouseOut},
        {IDC_ON_CLICK, "onClick", &CImageProperties::m_onClick},
        {IDC_TARGET, "target", &CImageProperties::m_target},
    };
    // Read into locals so that a refused text leaves every member unchanged.
    CString typed[std::size(kTexts)];
    for (size_t i = 0; i < std::size(kTexts); ++i)
        if (!propertycontrols::readStoredText(this, kTexts[i].id, kTexts[i].label, typed[i]))
            return;
    // With no new file chosen, the node keeps its current file name.
    CString fileName = m_node->getBitmapFile();
    if (m_fileChosen) {
        // An empty result means the copy was declined or failed, and the dialog stays open.
        fileName = getBitmapIntoFolder(m_picturePath, m_node->getFolder());
        if (fileName.IsEmpty())
            return;
    }
    endDialog(wxID_OK);

    // Members take the typed texts only after the dialog has ended.
    for (size_t i = 0; i < std::size(kTexts); ++i)
        this->*kTexts[i].member = typed[i];
    // A null item clears the node's key.
    m_node->setLinkedItemKey(m_linkedItem ? m_linkedItem->getUid() : CString());
    m_node->setBitmapFile(fileName);
    m_node->setUrl(m_url);
    m_node->setOnMouseOut(m_onMouseOut);
    m_node->setOnMouseOver(m_onMouseOver);
    m_node->setOnClick(m_onClick);
    m_node->setTarget(m_target);
}
