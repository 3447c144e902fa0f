/*
 * Edits a decision node or gateway in a modal dialog. The constructor copies the node's two
 * titles, font, size, colour and weight into members, then lays out the text edits, the eight kind
 * radios with their pictures, the shared font controls and a grid of twelve colour-scheme radios.
 * OnInitDialog puts the members into the controls and checks the kind and scheme radios from the
 * node itself. OnOK reads and checks the captions first, then pulls the check box and colour
 * button, ends the dialog and only then writes every value into the node.
 */
#include "CGatewayGraphicalProperty.h"

#include "CFlowchartEntityCondition.h"
#include "CXNamedColors.h"
#include "PropertyDialogControls.h"
#include "StringTable.h"
#include "WxText.h"

#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

// One gateway kind: its radio's control id, the value stored on the node, the radio's caption and
// the string id of its tooltip.
struct KindRadio {
    int id;
    int kind;
    const char* caption;
    UINT tip;
};

// Ordered by kind value 0 to 7; entry 0 is the UML node placed alone in its own box, the rest go
// to the BPMN box. The two exclusive variants share one tip string.
const KindRadio kKinds[] = {
    {CGatewayGraphicalProperty::IDC_DECISION, 0, "Decision node / Merge node", 33206},
    {CGatewayGraphicalProperty::IDC_EXCLUSIVE, 1, "Exclusive gateway (without marker)", 33201},
    {CGatewayGraphicalProperty::IDC_EXCLUSIVE_MARKER, 2, "Exclusive gateway (with marker)", 33201},
    {CGatewayGraphicalProperty::IDC_INCLUSIVE, 3, "Inclusive gateway", 33202},
    {CGatewayGraphicalProperty::IDC_PARALLEL, 4, "Parallel gateway", 33207},
    {CGatewayGraphicalProperty::IDC_COMPLEX, 5, "Complex gateway", 33203},
    {CGatewayGraphicalProperty::IDC_EVENT_BASED, 6, "Event based gateway", 33204},
    {CGatewayGraphicalProperty::IDC_EVENT_BASED_START, 7, "Event based gateway to start a process", 33205},
};

// The colour-scheme radios as they stand: three columns, four rows.
const RadioGroup::Radio kSchemeGrid[] = {
    {1028, 10}, {1033, 12}, {1032, 11}, {1019, 6}, {1020, 7}, {1010, 1},
    {1012, 2},  {1018, 5},  {1009, 0},  {1021, 8}, {1014, 3}, {1016, 4},
};

// The id/value pairs RadioGroup takes, in the order of kKinds.
std::vector<RadioGroup::Radio> kindRadios() {
    std::vector<RadioGroup::Radio> radios;
    for (const KindRadio& radio : kKinds)
        radios.push_back({radio.id, radio.kind});
    return radios;
}

// A decision node of the kind in the scheme, untitled, for the pictures.
wxStaticBitmap* nodePicture(wxWindow* parent, int kind, int scheme) {
    // A scratch node that only serves as a model for one picture; its empty title leaves just the
    // shape drawn.
    CFlowchartEntityCondition node;
    node.setTitle("");
    node.setGatewayKind(kind);
    node.setColorScheme(scheme);
    return propertycontrols::newNotationPicture(parent, wxID_ANY, node, 40, 40);
}

} // namespace

// Linear search over kKinds; an id with no entry there, such as IDC_TEXT, gives an empty string.
CString CGatewayGraphicalProperty::toolTipText(int id) {
    for (const KindRadio& radio : kKinds)
        if (radio.id == id)
            return loadString(radio.tip);
    return CString();
}

// m_schemes keeps the grid's layout order, so its values run 10, 12, 11, 6 and so on rather than
// by value.
CGatewayGraphicalProperty::CGatewayGraphicalProperty(CFlowchartEntityCondition* entity, wxWindow* parent)
    : TolvaneDialog(parent, "Decision node / Gateway graphical properties", wxDEFAULT_DIALOG_STYLE),
      m_entity(entity), m_kinds(kindRadios()),
      m_schemes(std::vector(std::begin(kSchemeGrid), std::end(kSchemeGrid))) {
    m_text = entity->getTitle();
    m_textL2 = entity->getTitleL2();
    m_fontSize = entity->getFontSize();
    m_fontName = entity->getFontName();
    // Packed as one COLORREF; OnOK unpacks it again with GetRValue, GetGValue and GetBValue.
    m_color = RGB(entity->getRed(), entity->getGreen(), entity->getBlue());
    m_bold = entity->getBold();

    wxFlexGridSizer* texts = newForm();
    addFormRow(texts, wxID_ANY, "Text (language 1):", newEdit(IDC_TEXT, 0, 30));
    addFormRow(texts, wxID_ANY, "Text (language 2):", newEdit(IDC_TEXT_L2, 0, 30));

    // The eight kinds are one group of radios, in two boxes.
    auto kindRow = [this](const KindRadio& kind, wxFlexGridSizer* rows) {
        // Only kind 0 carries wxRB_GROUP, and it is created first, so the radios made after it
        // join its group until the scheme grid starts a new one.
        auto* radio = new wxRadioButton(this, kind.id, kind.caption, wxDefaultPosition, wxDefaultSize,
                                        kind.kind == 0 ? wxRB_GROUP : 0);
        // Every kind picture is drawn in scheme 3, so the pictures differ only by shape.
        wxStaticBitmap* picture = nodePicture(this, kind.kind, 3);
        propertycontrols::chooseOnClick(picture, radio);
        rows->Add(picture, 0, wxALIGN_CENTER_VERTICAL);
        rows->Add(radio, 0, wxALIGN_CENTER_VERTICAL);
    };
    // Two columns, picture then radio, with gaps of 4 and 8 pixels.
    auto* umlRows = new wxFlexGridSizer(2, 4, 8);
    kindRow(kKinds[0], umlRows);
    auto* bpmnRows = new wxFlexGridSizer(2, 4, 8);
    for (const KindRadio& kind : kKinds)
        if (kind.kind != 0)
            kindRow(kind, bpmnRows);
    // The extra radio lets check() turn every shown kind off when the node's kind matches no entry
    // of kKinds.
    m_kinds.addNoneRadio(this);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(texts, 0, wxEXPAND);
    left->Add(newGroup(wxID_ANY, "UML notation (*)", umlRows), 0, wxEXPAND | wxTOP, 10);
    left->Add(newGroup(wxID_ANY, "BPMN notation (*)", bpmnRows), 1, wxEXPAND | wxTOP, 10);

    // The face, size, colour and weight as every dialog of the notation has them.
    wxSizer* font = propertycontrols::newFontControls(this);

    // Three columns with gaps of 6 and 14; the twelve cells fill four rows.
    auto* schemes = new wxGridSizer(3, 6, 14);
    bool first = true;
    for (const RadioGroup::Radio& scheme : kSchemeGrid) {
        auto* cell = new wxBoxSizer(wxVERTICAL);
        // Scheme pictures all use kind 1, so they differ only by colour.
        wxStaticBitmap* picture = nodePicture(this, 1, scheme.value);
        auto* radio =
            new wxRadioButton(this, scheme.id, "", wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
        propertycontrols::chooseOnClick(picture, radio);
        cell->Add(picture, 0, wxALIGN_CENTER_HORIZONTAL);
        cell->Add(radio, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 2);
        schemes->Add(cell, 0, wxALIGN_CENTER);
        first = false;
    }
    m_schemes.addNoneRadio(this);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(newGroup(wxID_ANY, "Font", font), 0, wxEXPAND);
    right->Add(newGroup(wxID_ANY, "UML / BPMN object color", schemes), 0, wxEXPAND | wxTOP, 10);
    right->AddStretchSpacer();
    right->Add(new wxStaticText(this, wxID_ANY, "(*) Tooltips to explain"), 0, wxTOP, 10);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 1, wxEXPAND | wxRIGHT, 12);
    columns->Add(right, 0, wxEXPAND);
    finishLayout(columns);

    // Both are exchanged by updateData: the bold box with m_bold, the colour button with
    // m_colorValue.
    exchangeCheck(IDC_BOLD, &m_bold);
    exchangeDropColorButton(IDC_COLOR, &m_colorValue);
}

bool CGatewayGraphicalProperty::OnInitDialog() {
    // m_colorValue is the member bound to the colour button, so it takes the node's colour before
    // the base initialisation.
    m_colorValue = m_color;
    TolvaneDialog::OnInitDialog();
    // The texts are read back as the records store them (see OnOK).
    setText(IDC_TEXT, m_text);
    setText(IDC_TEXT_L2, m_textL2);
    for (const KindRadio& kind : kKinds)
        propertycontrols::setWrappedToolTip(FindWindow(kind.id), kind.tip);
    // Fills the font and size lists and selects m_fontName and m_fontSize.
    m_caption.fillLists(this, m_fontName, m_fontSize);
    // Scheme and kind come straight from the node, not from members, since no member holds them.
    m_schemes.check(this, m_entity->getColorScheme());
    m_kinds.check(this, m_entity->getGatewayKind());
    return true;
}

void CGatewayGraphicalProperty::OnOK() {
    // On refused text this returns before updateData and endDialog, so the node is left untouched
    // and the dialog stays open.
    if (!m_caption.read(this, m_text, m_textL2, m_fontName, m_fontSize))
        return;
    updateData(true);
    m_color = m_colorValue;
    endDialog(wxID_OK);

    m_entity->setTitle(m_text);
    m_entity->setTitleL2(m_textL2);
    // One int serves both reads; a setter runs only when a shown radio is on, so a kind or scheme
    // that no radio stands for stays on the node.
    int value = 0;
    if (m_schemes.getChecked(this, value))
        m_entity->setColorScheme(value);
    if (m_kinds.getChecked(this, value))
        m_entity->setGatewayKind(value);
    m_entity->setColor(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color));
    m_entity->setFontName(m_fontName);
    m_entity->setFontSize(m_fontSize);
    m_entity->setBold(m_bold);
}
