/*
 * Edits a copy of a link's properties: the two labels, a flip request, the connecting-object kind,
 * the routing mode, where the label sits, and its font. The constructor lays out the controls and
 * binds flip, bold and colour to members. OnInitDialog shows the values, settling the kind against
 * the types of the link's two ends through linkkinds. OnRouting refills the segment list when the
 * route changes, and OnOK builds a new LinkProperties that it copies in only when every text is
 * accepted. While the properties are unconfirmed, Cancel is disabled and OnCancel does nothing.
 */
#include "CFlowchartLinkPropertiesDialog.h"

#include "CFODropColorButton.h"
#include "LinkKindRules.h"
#include "NotationSample.h"
#include "PropertyDialogControls.h"
#include "StringTable.h"
#include "WxText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>

using namespace propertycontrols;

// Indexed by routing mode 0-6, so 1162, for example, is mode 2's radio.
const std::vector<int> CFlowchartLinkPropertiesDialog::kRoutingRadios = {1045, 1046, 1162, 1158,
                                                                         1159, 1160, 1161};

namespace {

// The kind radios' texts by kind, as the radios show them.
const char* const kKindTexts[] = {
    "Seqence Flow",
    "Message Flow",
    "Association",
    "Default Seqence Flow",
    "Conditional Seqence Flow",
    "Message Flow with\nmessage decorator",
    "Message Flow with non\ninitiating Message decorator",
    "Directional Association",
    "Bi-Directional Association",
    "Link for \norganizational chart",
    "Conversation",
};

// The order the kind radios stand in, two columns.
const int kKindOrder[] = {0, 3, 4, 1, 5, 6, 2, 7, 8, 9, 10};

// Copied into a vector, indexed by kind, for checkRadio and checkedRadio.
std::vector<int> kindRadios() {
    return std::vector<int>(std::begin(linkkinds::kKindRadios), std::end(linkkinds::kKindRadios));
}

} // namespace

CFlowchartLinkPropertiesDialog::CFlowchartLinkPropertiesDialog(const LinkProperties& properties,
                                                               wxWindow* parent)
    : TolvaneDialog(parent, "Link properties"), m_properties(properties), m_color(properties.color) {
    // The check box always opens unchecked, whatever the caller passed, so OK returns 1 only when
    // the user ticks it.
    m_properties.flip = 0;
    auto* content = new wxBoxSizer(wxVERTICAL);

    auto* labels = newForm();
    addFormRow(labels, wxID_ANY, "Link label (first language)", newEdit(IDC_LABEL, wxTE_MULTILINE, 40));
    addFormRow(labels, wxID_ANY, "Link label (second language)", newEdit(IDC_LABEL_L2, wxTE_MULTILINE, 40));
    for (int id : {IDC_LABEL, IDC_LABEL_L2}) {
        wxWindow* edit = FindWindow(id);
        // Each label edit is made tall enough for three lines of text.
        edit->SetMinSize(wxSize(edit->GetMinSize().x, edit->GetCharHeight() * 3 + 8));
    }
    content->Add(labels, 0, wxEXPAND);
    content->Add(new wxCheckBox(this, IDC_FLIP, "Flip link direction"), 0, wxTOP | wxBOTTOM, 6);

    // The kind radios, one group, each beside a picture of its flow.
    auto* kinds = new wxFlexGridSizer(4, wxSize(6, 4));
    std::vector<wxRadioButton*> kindButtons(11);
    // The radios are created in kind order so that kind 0 starts their group; kKindOrder only
    // decides where they are placed.
    for (int kind = 0; kind <= 10; ++kind)
        kindButtons[kind] = new wxRadioButton(this, linkkinds::kKindRadios[kind], kKindTexts[kind],
                                              wxDefaultPosition, wxDefaultSize, kind == 0 ? wxRB_GROUP : 0);
    // The none radio joins the kind group, so the group can show no kind checked.
    newNoneRadio(this);
    for (int kind : kKindOrder) {
        kinds->Add(
            new wxStaticBitmap(this, wxID_ANY, toBitmap(renderLinkSample(kind, 0, FromDIP(56), FromDIP(22)))),
            0, wxALIGN_CENTER_VERTICAL);
        kinds->Add(kindButtons[kind], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    }

    // The routing radios, each beside a picture of its route.
    auto* routes = new wxFlexGridSizer(2, wxSize(6, 4));
    for (int mode = 0; mode <= 6; ++mode) {
        const int id = kRoutingRadios[mode];
        // Each mode's text comes from string 61520 + mode, so mode 3, for example, shows string
        // 61523.
        auto* radio = new wxRadioButton(this, id, toWx(loadString(61520 + mode)), wxDefaultPosition,
                                        wxDefaultSize, mode == 0 ? wxRB_GROUP : 0);
        // Each click refills the segment list for the new route.
        radio->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { OnRouting(id); });
        routes->Add(
            new wxStaticBitmap(this, wxID_ANY, toBitmap(renderLinkSample(0, mode, FromDIP(44), FromDIP(26)))),
            0, wxALIGN_CENTER_VERTICAL);
        routes->Add(radio, 0, wxALIGN_CENTER_VERTICAL);
    }
    // The routing group's none radio, which is left on when the stored mode has no radio.
    newNoneRadio(this);
    auto* behaviour = new wxBoxSizer(wxVERTICAL);
    behaviour->Add(routes);
    behaviour->Add(new wxStaticText(this, wxID_ANY,
                                    "Blue points: position is automatically managed by the system\n"
                                    "Red points: position is managed by user"),
                   0, wxTOP, 6);

    auto* place = newForm();
    addFormRow(place, wxID_ANY, "Text is linked to segment", new wxChoice(this, IDC_SEGMENT));
    auto* topBottom = new wxChoice(this, IDC_TOP_BOTTOM);
    // Both the showing and the reading of this value go by text ("Top", "Bottom"), so the order of
    // the entries does not matter.
    topBottom->Append(wxArrayString(2, std::array<wxString, 2>{"Bottom", "Top"}.data()));
    addFormRow(place, wxID_ANY, "Top / bottom position", topBottom);
    auto* leftRight = new wxChoice(this, IDC_LEFT_RIGHT);
    leftRight->Append(wxArrayString(2, std::array<wxString, 2>{"Left", "Right"}.data()));
    addFormRow(place, wxID_ANY, "Left / right position", leftRight);

    wxSizer* font = newFontControls(this);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(newGroup(wxID_ANY, "Link behavior", behaviour), 0, wxEXPAND);
    right->Add(newGroup(wxID_ANY, "Text position", place), 0, wxEXPAND | wxTOP, 8);
    right->Add(newGroup(wxID_ANY, "Font", font), 0, wxEXPAND | wxTOP, 8);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(newGroup(wxID_ANY, "Connecting object kind", kinds), 0, wxRIGHT, 10);
    columns->Add(right, 1);
    content->Add(columns, 1, wxEXPAND);
    finishLayout(content);

    exchangeCheck(IDC_FLIP, &m_properties.flip);
    exchangeCheck(IDC_BOLD, &m_properties.bold);
    exchangeDropColorButton(IDC_COLOR, &m_color);
}

bool CFlowchartLinkPropertiesDialog::OnInitDialog() {
    TolvaneDialog::OnInitDialog();
    showStoredText(this, IDC_LABEL, m_properties.label);
    showStoredText(this, IDC_LABEL_L2, m_properties.labelL2);
    const int mode = m_properties.routingMode;
    // A mode outside 0-6 passes 0, so no routing radio is checked.
    checkRadio(this, kRoutingRadios, mode >= 0 && mode <= 6 ? kRoutingRadios[mode] : 0);

    const linkkinds::Settled settled =
        linkkinds::settleKind(m_properties.sourceType, m_properties.targetType, m_properties.linkKind);
    // The settled kind is stored, so OK keeps it when no kind radio is checked. The radios that
    // settleKind returns for the ends' types are disabled.
    m_properties.linkKind = settled.kind;
    for (int radio : settled.disabledRadios)
        enable(radio, false);
    checkRadio(this, kindRadios(), linkkinds::radioOfKind(settled.kind));

    CString segment;
    // Formatted as text, to match the list's entries "1" to count.
    segment.Format("%d", m_properties.labelSegment);
    fillSegments(linkkinds::segmentCount(mode), segment);
    const int topBottom = m_properties.labelVerticalPosition;
    // The value 0 shows Top and 1 shows Bottom; any other value is shown as empty text.
    setText(IDC_TOP_BOTTOM, topBottom == 0 ? "Top" : topBottom == 1 ? "Bottom" : "");
    const int leftRight = m_properties.labelHorizontalPosition;
    setText(IDC_LEFT_RIGHT, leftRight == 0 ? "Left" : leftRight == 1 ? "Right" : "");

    showFontName(static_cast<wxComboBox*>(FindWindow(IDC_FONT)), m_properties.fontName);
    showFontSize(static_cast<wxComboBox*>(FindWindow(IDC_SIZE)), m_properties.fontSize);
    if (m_properties.unconfirmed)
        enable(wxID_CANCEL, false);
    return true;
}

// Lists the segments 1 to count and keeps chosen only if it is still among them. For example,
// count 2 with "3" chosen leaves no entry selected.
void CFlowchartLinkPropertiesDialog::fillSegments(int count, const CString& chosen) {
    auto* list = static_cast<wxChoice*>(FindWindow(IDC_SEGMENT));
    list->Clear();
    for (int segment = 1; segment <= count; ++segment)
        list->Append(wxString::Format("%d", segment));
    if (list->FindString(toWx(chosen)) != wxNOT_FOUND)
        list->SetStringSelection(toWx(chosen));
}

// The mode is the clicked radio's index in kRoutingRadios. When the old segment no longer exists,
// the first entry is selected; so going from "3" to a route with 2 segments selects "1".
void CFlowchartLinkPropertiesDialog::OnRouting(int radioId) {
    const auto mode =
        std::find(kRoutingRadios.begin(), kRoutingRadios.end(), radioId) - kRoutingRadios.begin();
    const CString chosen = getText(IDC_SEGMENT);
    fillSegments(linkkinds::segmentCount(static_cast<int>(mode)), chosen);
    if (getText(IDC_SEGMENT).IsEmpty())
        static_cast<wxChoice*>(FindWindow(IDC_SEGMENT))->SetSelection(0);
}

void CFlowchartLinkPropertiesDialog::OnOK() {
    // Works on a copy, so a refused text leaves m_properties as it was.
    LinkProperties values = m_properties;
    if (!readStoredText(this, IDC_LABEL, "Link label (first language)", values.label) ||
        !readStoredText(this, IDC_LABEL_L2, "Link label (second language)", values.labelL2) ||
        !readFontName(this, IDC_FONT, values.fontName))
        return;
    updateData(true);
    // values was copied before updateData, so the freshly exchanged flip, bold and colour have to
    // be copied across.
    values.flip = m_properties.flip;
    values.bold = m_properties.bold;
    values.color = m_color;

    const int routing = checkedRadio(this, kRoutingRadios);
    // checkedRadio gives 0 when no routing radio is on, and that is stored as -1.
    values.routingMode =
        routing ? static_cast<int>(std::find(kRoutingRadios.begin(), kRoutingRadios.end(), routing) -
                                   kRoutingRadios.begin())
                : -1;
    // With no kind radio checked, the settled kind is kept.
    if (const int kind = checkedRadio(this, kindRadios()))
        values.linkKind = linkkinds::kindOfRadio(kind);
    const CString segment = getText(IDC_SEGMENT);
    // Any text but "2" or "3", empty included, gives segment 1.
    values.labelSegment = segment == "2" ? 2 : segment == "3" ? 3 : 1;
    const CString topBottom = getText(IDC_TOP_BOTTOM);
    // With no entry chosen, the position is stored as -1.
    values.labelVerticalPosition = topBottom == "Top" ? 0 : topBottom == "Bottom" ? 1 : -1;
    const CString leftRight = getText(IDC_LEFT_RIGHT);
    values.labelHorizontalPosition = leftRight == "Left" ? 0 : leftRight == "Right" ? 1 : -1;
    values.fontSize = fontSizeOf(static_cast<wxComboBox*>(FindWindow(IDC_SIZE)));
    // Committed only after every read has succeeded, and then the dialog ends.
    m_properties = values;
    endDialog(wxID_OK);
}

void CFlowchartLinkPropertiesDialog::OnCancel() {
    // While the properties are unconfirmed, cancelling does nothing, so OK is the only way to
    // close the dialog.
    if (m_properties.unconfirmed)
        return;
    TolvaneDialog::OnCancel();
}
