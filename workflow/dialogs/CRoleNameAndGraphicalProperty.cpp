/*
 * Runs a role box's property dialog. The constructor creates the three role radios with their
 * hidden none radio, draws each beside a sample role of its kind, and lays out names, font and
 * buttons. OnInitDialog checks the box's role kind and shows its names. OnOK checks the names,
 * reads the linked bold and colour and ends the dialog, then writes role kind, caption and names
 * into the box.
 */
#include "CRoleNameAndGraphicalProperty.h"

#include "CRoleBox.h"
#include "PropertyDialogControls.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace propertycontrols;

// Each entry gives a radio id and the role kind it stores, 1 to 3. Index i also picks
// kPersonPictures[i].
const std::vector<RadioGroup::Radio> CRoleNameAndGraphicalProperty::kRoleRadios = {
    {1055, 1}, {1056, 2}, {1057, 3}};

namespace {

const char* const kFirstNameLabel = "Name (first language):";
const char* const kSecondNameLabel = "Name (second language):";
// The pictures beside the person radios.
const int kPersonPictures[] = {1052, 1053, 1054};

} // namespace

// Bold and colour are taken from the box here, before the controls exist. The exchanges at the end
// of the constructor link them to their controls.
CRoleNameAndGraphicalProperty::CRoleNameAndGraphicalProperty(CRoleBox* node, EditorWindow* editorWindow,
                                                             wxWindow* parent)
    : TolvaneDialog(parent, "Graphical properties", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_fields(IDC_NAME, kFirstNameLabel, IDC_NAME_L2, kSecondNameLabel, IDC_FONT, IDC_SIZE),
      m_roles(kRoleRadios), m_node(node), m_editorWindow(editorWindow), m_bold(node->getBold()),
      m_color(node->getTextColor()) {
    std::vector<wxRadioButton*> radios;
    for (size_t i = 0; i < kRoleRadios.size(); ++i)
        radios.push_back(new wxRadioButton(this, kRoleRadios[i].id, "", wxDefaultPosition, wxDefaultSize,
                                           i == 0 ? wxRB_GROUP : 0));
    m_roles.addNoneRadio(this);

    auto* names = new wxBoxSizer(wxVERTICAL);
    names->Add(new wxStaticText(this, wxID_ANY, kFirstNameLabel));
    names->Add(newEdit(IDC_NAME, 0, 32), 0, wxEXPAND | wxBOTTOM, 6);
    names->Add(new wxStaticText(this, wxID_ANY, kSecondNameLabel));
    names->Add(newEdit(IDC_NAME_L2, 0, 32), 0, wxEXPAND);

    // Each person radio beside the person of its kind, drawn by the node's painter.
    auto* persons = new wxBoxSizer(wxHORIZONTAL);
    for (size_t i = 0; i < kRoleRadios.size(); ++i) {
        // A fresh, untitled role box of the radio's kind is drawn at the person size plus 4 in
        // each direction, converted with FromDIP.
        CRoleBox sample;
        sample.setTitle("");
        sample.setTitleL2("");
        sample.setRoleKind(kRoleRadios[i].value);
        wxStaticBitmap* picture =
            newNotationPicture(this, kPersonPictures[i], sample, FromDIP(CRoleBox::kPersonWidth + 4),
                               FromDIP(CRoleBox::kPersonHeight + 4));
        // Every picture after the first gets an 8-pixel left margin.
        persons->Add(pictureAndControl(radios[i], picture), 0, i ? wxLEFT : 0, 8);
    }

    wxSizer* buttons = ItemNodeFields::newButtons(this, [this] { OnEditAttributesAndLinks(); });

    auto* content = new wxBoxSizer(wxHORIZONTAL);
    content->Add(names, 1, wxALIGN_TOP | wxRIGHT, 8);
    content->Add(newGroup(wxID_ANY, "", persons), 0, wxEXPAND | wxRIGHT, 8);
    content->Add(newGroup(wxID_ANY, "Font", newFontControls(this)), 0, wxEXPAND | wxRIGHT, 8);
    content->Add(buttons);
    finishLayout(content, 0);

    exchangeCheck(IDC_BOLD, &m_bold);
    exchangeDropColorButton(IDC_COLOR, &m_color);
}

bool CRoleNameAndGraphicalProperty::OnInitDialog() {
    TolvaneDialog::OnInitDialog();
    // The role radio is checked after the base OnInitDialog, from the box's current role kind.
    m_roles.check(this, m_node->getRoleKind());
    m_fields.show(this, *m_node);
    return true;
}

void CRoleNameAndGraphicalProperty::OnEditAttributesAndLinks() {
    m_fields.editAttributesAndLinks(this, *m_node, m_editorWindow,
                                    [this] { return m_node->selectItem(m_editorWindow); });
}

// A refused name keeps the dialog open with nothing written. Otherwise the linked members are read
// and the dialog ends before the box changes.
void CRoleNameAndGraphicalProperty::OnOK() {
    ItemNodeFields::Typed typed;
    if (!m_fields.readWithItemName(this, typed))
        return;
    updateData(true);
    endDialog(wxID_OK);

    // With no role radio checked, the box keeps its role kind.
    if (int kind = 0; m_roles.getChecked(this, kind))
        m_node->setRoleKind(kind);
    ItemNodeFields::storeCaption(*m_node, typed, m_color, m_bold);
    ItemNodeFields::storeNames(*m_node, typed.name, typed.nameL2);
}
