/*
 * Builds the work product node's property dialog, fills it from the node and writes it back on OK.
 * Radios come from kRepresentationRadios in table order: the first kArtisticCount fill the
 * artistic grid (the wide data store among them), the next kBpmnCount are the BPMN kinds, and the
 * last two are the object node and the custom bitmap. The constructor, OnInitDialog and OnOK all
 * rely on that order. OnInitDialog maps the node's kind and picture onto one radio of each group
 * and OnOK maps them back, while names and caption go through m_fields.
 */
#include "CWPNameAndGraphicalProperty.h"

#include "CWPBox.h"
#include "PropertyDialogControls.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace propertycontrols;

// A radio's index in this table decides where it is laid out and what label it gets: entries 0 to
// 8 fill the artistic grid, 9 to 15 take kBpmnTexts in turn, then the object node and the custom
// bitmap follow. Reordering entries moves radios between groups.
const std::vector<CWPNameAndGraphicalProperty::Representation>
    CWPNameAndGraphicalProperty::kRepresentationRadios = {
        // Artistic notation.
        {1007, CWPBox::kArtistic, 0},
        {1008, CWPBox::kArtistic, 1},
        {1011, CWPBox::kArtistic, 2},
        {1219, CWPBox::kArtistic, 13},
        {1217, CWPBox::kArtistic, 11},
        {1218, CWPBox::kArtistic, 10},
        {IDC_WIDE_DATA_STORE, CWPBox::kWideDataStore, -1},
        {1220, CWPBox::kArtistic, 12},
        {1222, CWPBox::kArtistic, 14},
        // BPMN standard notation.
        {1158, CWPBox::kDataObject, -1},
        {1159, CWPBox::kDataCollection, -1},
        {1160, CWPBox::kDataInput, -1},
        {1163, CWPBox::kDataInputCollection, -1},
        {1161, CWPBox::kDataOutput, -1},
        {1166, CWPBox::kDataOutputCollection, -1},
        {IDC_DATA_STORE, CWPBox::kDataStore, -1},
        // UML standard notation, custom.
        {IDC_OBJECT_NODE, CWPBox::kObjectNode, -1},
        {IDC_CUSTOM_BMP, CWPBox::kCustomBitmap, -1},
};

// Listed column by column: the constructor puts entry column * 3 + row into each cell, so row 0
// shows the sets 0, 5 and 8 (entries 0, 3 and 6).
const std::vector<CWPNameAndGraphicalProperty::ColorSet> CWPNameAndGraphicalProperty::kColorRadios = {
    {1009, 0}, {1010, 1}, {1012, 2}, {1018, 5}, {1019, 6}, {1020, 7}, {1021, 8}, {1014, 3}, {1016, 4},
};

namespace {

const char* const kFirstNameLabel = "Name (first language):";
const char* const kSecondNameLabel = "Name (second language):";
constexpr int kWhiteSet = 8;
// A colour set no radio stands for.
constexpr int kNoSet = -1;
// These must match the lengths of the artistic and BPMN runs in kRepresentationRadios, and
// kBpmnCount must also match the length of kBpmnTexts.
constexpr int kArtisticCount = 9;
constexpr int kBpmnCount = 7;

const char* const kBpmnTexts[kBpmnCount] = {
    "Data Object", "Data Object Collection", "Data Input", "Data Input Collection",
    "Data Output", "Data Output Collection", "Data Store"};

// An untitled node of the look, drawn by its painter, for the pictures.
wxStaticBitmap* newSample(wxWindow* parent, int kind, int picture, int width, int height) {
    // A throwaway node with empty titles, so the sample shows the shape with no caption. The
    // picture is set before the representation, in the same order OnOK uses.
    CWPBox node;
    node.setTitle("");
    node.setTitleL2("");
    node.setPicture(picture);
    node.setRepresentation(kind);
    return newNotationPicture(parent, wxID_ANY, node, parent->FromDIP(width), parent->FromDIP(height));
}

} // namespace

// Ids in table order; OnInitDialog and OnOK hand them to checkRadio and checkedRadio as one group.
std::vector<int> CWPNameAndGraphicalProperty::representationIds() {
    std::vector<int> ids;
    for (const auto& radio : kRepresentationRadios)
        ids.push_back(radio.id);
    return ids;
}

std::vector<int> CWPNameAndGraphicalProperty::colorIds() {
    return RadioGroup(kColorRadios).ids();
}

CWPNameAndGraphicalProperty::CWPNameAndGraphicalProperty(CWPBox* node, EditorWindow* editorWindow,
                                                         wxWindow* parent)
    : TolvaneDialog(parent, "Data object / object node graphical properties",
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_fields(IDC_NAME, kFirstNameLabel, IDC_NAME_L2, kSecondNameLabel, IDC_FONT, IDC_SIZE), m_node(node),
      m_editorWindow(editorWindow), m_customBitmap(node->getCustomBitmap()) {
    // The two radio groups first, each closed by its hidden "none".
    std::vector<wxRadioButton*> representations;
    for (size_t i = 0; i < kRepresentationRadios.size(); ++i) {
        const int id = kRepresentationRadios[i].id;
        CString text;
        // Indices 9 to 15 are the BPMN run, so i - kArtisticCount indexes kBpmnTexts from 0 to 6.
        // Artistic radios and the wide data store get no text, since each stands beside its
        // picture.
        if (i >= kArtisticCount && i < kArtisticCount + kBpmnCount)
            text = kBpmnTexts[i - kArtisticCount];
        else if (id == IDC_OBJECT_NODE)
            text = "Object Node";
        else if (id == IDC_CUSTOM_BMP)
            text = "Custom BMP";
        // wxRB_GROUP goes on the first radio only, so all the representation radios exclude one
        // another.
        representations.push_back(new wxRadioButton(this, id, text.GetString(), wxDefaultPosition,
                                                    wxDefaultSize, i == 0 ? wxRB_GROUP : 0));
    }
    newNoneRadio(this);
    std::vector<wxRadioButton*> colors;
    for (size_t i = 0; i < kColorRadios.size(); ++i)
        colors.push_back(new wxRadioButton(this, kColorRadios[i].id, "", wxDefaultPosition, wxDefaultSize,
                                           i == 0 ? wxRB_GROUP : 0));
    newNoneRadio(this);

    auto* names = newForm();
    addFormRow(names, wxID_ANY, kFirstNameLabel, newEdit(IDC_NAME, 0, 40));
    addFormRow(names, wxID_ANY, kSecondNameLabel, newEdit(IDC_NAME_L2, 0, 40));

    // Artistic notation: three columns of three, each radio beside its look;
    // the data store cylinder in the set of the colour radios.
    auto* artistic = new wxFlexGridSizer(3, wxSize(12, 4));
    for (size_t i = 0; i < kArtisticCount; ++i) {
        const auto& radio = kRepresentationRadios[i];
        // The wide data store's sample uses picture index 3 in a wider, flatter box; the other
        // artistic samples use the radio's own picture.
        const bool wide = radio.kind == CWPBox::kWideDataStore;
        artistic->Add(
            pictureAndControl(representations[i], newSample(this, radio.kind, wide ? 3 : radio.picture,
                                                            wide ? 48 : 44, wide ? 30 : 44)));
    }
    // BPMN: each radio beside a small white sample of its shape.
    auto* bpmn = new wxFlexGridSizer(2, wxSize(12, 2));
    for (size_t i = kArtisticCount; i < kArtisticCount + kBpmnCount; ++i)
        bpmn->Add(pictureAndControl(newSample(this, kRepresentationRadios[i].kind, kWhiteSet, 36, 44),
                                    representations[i]));
    // These are the two entries after the BPMN run: objectNode is the object node radio,
    // objectNode + 1 the custom bitmap.
    const size_t objectNode = kArtisticCount + kBpmnCount;
    wxSizer* uml = pictureAndControl(newSample(this, CWPBox::kObjectNode, kWhiteSet, 56, 26),
                                     representations[objectNode]);
    auto* custom = new wxBoxSizer(wxHORIZONTAL);
    custom->Add(representations[objectNode + 1], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    wxTextCtrl* file = newEdit(IDC_CUSTOM_FILE, 0, 16);
    // The user cannot type here. Only Get fills the edit, through ItemNodeFields::getBitmap, and
    // the exchange set up below carries it into m_customBitmap.
    file->Enable(false);
    custom->Add(file, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    custom->Add(new wxButton(this, IDC_GET, "Get"), 0, wxALIGN_CENTER_VERTICAL);

    // Colour sets: three columns of three, each radio under its swatch.
    auto* colorGrid = new wxFlexGridSizer(3, wxSize(8, 4));
    colorGrid->SetFlexibleDirection(wxBOTH);
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column) {
            // Example: row 1, column 2 takes entry 7, which is colour set 3.
            const size_t i = column * 3 + row;
            auto* cell = new wxBoxSizer(wxVERTICAL);
            cell->Add(newSample(this, CWPBox::kObjectNode, kColorRadios[i].value, 44, 22), 0,
                      wxALIGN_CENTER_HORIZONTAL);
            cell->Add(colors[i], 0, wxALIGN_CENTER_HORIZONTAL);
            colorGrid->Add(cell);
        }

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(newGroup(wxID_ANY, "Artistic notation", artistic), 0, wxEXPAND);
    left->Add(newGroup(wxID_ANY, "UML standard notation", uml), 0, wxEXPAND | wxTOP, 6);
    left->Add(newGroup(wxID_ANY, "Custom", custom), 0, wxEXPAND | wxTOP, 6);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(newGroup(wxID_ANY, "BPMN standard notation", bpmn), 0, wxEXPAND);
    right->Add(newGroup(wxID_ANY, "UML / BPMN object color", colorGrid), 0, wxEXPAND | wxTOP, 6);
    auto* visual = new wxBoxSizer(wxHORIZONTAL);
    visual->Add(left, 0, wxRIGHT, 6);
    visual->Add(right);

    wxSizer* buttons = ItemNodeFields::newButtons(this, [this] { OnEditAttributesAndLinks(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnGetBitmap(); }, IDC_GET);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(newGroup(wxID_ANY, "", names), 1, wxEXPAND | wxRIGHT, 8);
    top->Add(newGroup(wxID_ANY, "Font", newFontControls(this, IDC_FONT, IDC_SIZE, IDC_COLOR)), 0,
             wxEXPAND | wxRIGHT, 8);
    top->Add(buttons);
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(top, 0, wxEXPAND | wxBOTTOM, 6);
    content->Add(newGroup(wxID_ANY, "Visual representation", visual), 1, wxEXPAND);
    finishLayout(content, 0);

    // These tie the controls to members that OnInitDialog fills from the node and OnOK reads back
    // through updateData(true).
    exchangeText(IDC_CUSTOM_FILE, &m_customBitmap);
    exchangeCheck(IDC_BOLD, &m_bold);
    exchangeDropColorButton(IDC_COLOR, &m_color);
}

bool CWPNameAndGraphicalProperty::OnInitDialog() {
    // Filled before the base OnInitDialog, so the exchanged bold and colour controls start from
    // the node's values.
    m_bold = m_node->getBold();
    m_color = m_node->getTextColor();
    TolvaneDialog::OnInitDialog();
    m_fields.show(this, *m_node);

    const int kind = m_node->getRepresentation();
    const int picture = m_node->getPicture();
    // Both stay at these values when the node's kind matches no entry of the table.
    int representation = 0;
    int set = kNoSet;
    // Artistic and custom nodes show kWhiteSet in the colour group; OnOK ignores that group for
    // them. For an artistic node the picture picks the radio: the loop keeps the last match, and a
    // picture in no entry leaves representation at 0.
    if (kind == CWPBox::kArtistic) {
        for (const auto& radio : kRepresentationRadios)
            if (radio.kind == kind && radio.picture == picture)
                representation = radio.id;
        set = kWhiteSet;
    } else if (kind == CWPBox::kCustomBitmap) {
        representation = IDC_CUSTOM_BMP;
        set = kWhiteSet;
    } else {
        // Each remaining kind has one entry, so the kind alone picks the radio and the node's
        // picture is the colour set. For example, a data store with picture 5 checks
        // IDC_DATA_STORE and the radio of set 5 (1018).
        for (const auto& radio : kRepresentationRadios)
            if (radio.kind == kind)
                representation = radio.id;
        if (representation)
            set = picture;
    }
    checkRadio(this, representationIds(), representation);
    RadioGroup(kColorRadios).check(this, set);
    return true;
}

void CWPNameAndGraphicalProperty::OnGetBitmap() {
    // m_customBitmap changes only when a file was copied; a cancelled chooser or a failed copy
    // keeps the previous name.
    if (const CString name = ItemNodeFields::getBitmap(this, *m_node, IDC_CUSTOM_FILE); !name.IsEmpty())
        m_customBitmap = name;
}

void CWPNameAndGraphicalProperty::OnEditAttributesAndLinks() {
    // The lambda binds the node through its selectItem; editAttributesAndLinks calls it only when
    // the node has no item.
    m_fields.editAttributesAndLinks(this, *m_node, m_editorWindow,
                                    [this] { return m_node->selectItem(m_editorWindow); });
}

void CWPNameAndGraphicalProperty::OnOK() {
    ItemNodeFields::Typed typed;
    // A failed read or name check returns before endDialog, so the dialog stays open and nothing
    // is stored.
    if (!m_fields.readWithItemName(this, typed))
        return;
    // Pulls the custom file, bold and colour controls into their members before the node is
    // written.
    updateData(true);
    endDialog(wxID_OK);

    ItemNodeFields::storeCaption(*m_node, typed, m_color, m_bold);
    m_node->setCustomBitmap(m_customBitmap);

    // At most one radio of the group is checked, so the loop writes at most one representation.
    // With none checked, the node keeps its kind and picture.
    const int checked = checkedRadio(this, representationIds());
    for (const auto& radio : kRepresentationRadios) {
        if (radio.id != checked)
            continue;
        if (radio.kind == CWPBox::kArtistic) {
            // The picture first: the box and least size follow it.
            m_node->setPicture(radio.picture);
            m_node->setRepresentation(CWPBox::kArtistic);
        } else if (radio.kind == CWPBox::kCustomBitmap) {
            m_node->setRepresentation(CWPBox::kCustomBitmap);
        } else {
            // The BPMN kinds, the wide data store and the object node take their picture from the
            // checked colour radio. If no colour radio is checked, the picture is left as it was.
            m_node->setRepresentation(radio.kind);
            if (int set = 0; RadioGroup(kColorRadios).getChecked(this, set))
                m_node->setPicture(set);
        }
    }
    // Called last, so renamesItem compares the typed names against the node's current titles;
    // nothing earlier in OnOK changes them.
    ItemNodeFields::storeNames(*m_node, typed.name, typed.nameL2);
}
