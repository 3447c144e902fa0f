/*
 * Builds the swimlane dialog, shows a lane's values in it and writes them back on OK. The
 * constructor lays out the controls and binds bold, multi-instance and the three colours to
 * members first taken from the lane. Texts and font go through ItemNodeFields, and the kind goes
 * through a RadioGroup with a hidden radio. The kind radios keep "Multi Instance" enabled only for
 * a pool. OK checks the texts first and leaves the dialog open when they fail; only after that
 * does it store values in the lane.
 */
#include "SwimlaneDlg.h"

#include "NotationSymbols.h"
#include "PropertyDialogControls.h"
#include "Swimlane.h"
#include "TreeChecks.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace propertycontrols;

// Each kind radio with the lane kind it stands for, in the same order as kindTexts below, matched
// by index.
const std::vector<RadioGroup::Radio> SwimlaneDlg::kKindRadios = {{IDC_UML_SWIMLANE, Swimlane::kUmlSwimlane},
                                                                 {IDC_POOL, Swimlane::kBpmnPool},
                                                                 {IDC_LANE, Swimlane::kBpmnLane}};
const std::vector<RadioGroup::Radio> SwimlaneDlg::kOrientationRadios = {
    {IDC_VERTICAL, Swimlane::kVertical}, {IDC_HORIZONTAL, Swimlane::kHorizontal}};

namespace {

const char* const kTextLabel = "Text (language 1):";
const char* const kTextL2Label = "Text (language 2):";

} // namespace

SwimlaneDlg::SwimlaneDlg(Swimlane* lane, EditorWindow* editorWindow, wxWindow* parent)
    : TolvaneDialog(parent, "Pool / lane / swimlane graphical properties",
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_fields(IDC_TEXT, kTextLabel, IDC_TEXT_L2, kTextL2Label, IDC_FONT, IDC_SIZE), m_kinds(kKindRadios),
      m_lane(lane), m_editorWindow(editorWindow), m_bold(lane->getBold()),
      m_multiInstance(lane->getMultiInstance()), m_textColor(lane->getTextColor()),
      m_bodyColor(lane->getBodyColor()), m_headerColor(lane->getHeaderColor()) {
    const char* const kindTexts[] = {"UML Swimlane", "BPMN pool", "BPMN lane"};
    std::vector<wxRadioButton*> kinds;
    // Only the first kind radio has wxRB_GROUP, so the three share one group.
    for (size_t i = 0; i < kKindRadios.size(); ++i)
        kinds.push_back(new wxRadioButton(this, kKindRadios[i].id, kindTexts[i], wxDefaultPosition,
                                          wxDefaultSize, i == 0 ? wxRB_GROUP : 0));
    // Made before "Vertical", whose wxRB_GROUP starts the next group, so the hidden radio joins
    // the kind group and not the orientation one.
    m_kinds.addNoneRadio(this);
    auto* vertical =
        new wxRadioButton(this, IDC_VERTICAL, "Vertical", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* horizontal = new wxRadioButton(this, IDC_HORIZONTAL, "Horizontal");
    // Swimlane and lane share a handler that also clears multi-instance; pool only updates the
    // enabled state.
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSwimlaneOrLane(); }, IDC_UML_SWIMLANE);
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSwimlaneOrLane(); }, IDC_LANE);
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnPool(); }, IDC_POOL);

    auto* texts = newForm();
    addFormRow(texts, wxID_ANY, kTextLabel, newEdit(IDC_TEXT, 0, 32));
    addFormRow(texts, wxID_ANY, kTextL2Label, newEdit(IDC_TEXT_L2, 0, 32));

    auto* kindColumn = new wxBoxSizer(wxVERTICAL);
    for (wxRadioButton* radio : kinds)
        kindColumn->Add(radio, 0, wxBOTTOM, 4);
    auto* orientationColumn = new wxBoxSizer(wxVERTICAL);
    orientationColumn->Add(vertical, 0, wxBOTTOM, 4);
    orientationColumn->Add(horizontal);
    auto* multiInstance = new wxBoxSizer(wxHORIZONTAL);
    multiInstance->Add(new wxCheckBox(this, IDC_MULTI_INSTANCE, "Multi Instance"), 0,
                       wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    multiInstance->Add(new wxStaticBitmap(this, IDC_MULTI_INSTANCE_PICTURE,
                                          toBitmap(NotationSymbols::multiInstanceMarker())),
                       0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    multiInstance->Add(new wxStaticText(this, IDC_PARTICIPANT, "Participant"), 0, wxALIGN_CENTER_VERTICAL);
    auto* look = new wxFlexGridSizer(2, wxSize(16, 6));
    look->Add(kindColumn);
    look->Add(orientationColumn);
    auto* lookColumn = new wxBoxSizer(wxVERTICAL);
    lookColumn->Add(look);
    lookColumn->Add(multiInstance, 0, wxTOP, 4);

    auto* fills = newForm();
    addFormRow(fills, wxID_ANY, "Body color", newColorButton(this, IDC_BODY_COLOR, "Select Fill Color"));
    addFormRow(fills, wxID_ANY, "Header color", newColorButton(this, IDC_HEADER_COLOR, "Select Fill Color"));

    // The side buttons, with the "Edit attributes and links" handler as their callback.
    wxSizer* buttons = ItemNodeFields::newButtons(this, [this] { OnEditAttributesAndLinks(); });

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(newGroup(wxID_ANY, "", lookColumn), 0, wxEXPAND | wxRIGHT, 6);
    middle->Add(newGroup(wxID_ANY, "", fills), 0, wxEXPAND);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(newGroup(wxID_ANY, "", texts), 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(newGroup(wxID_ANY, "Font", newFontControls(this)), 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(middle, 0, wxEXPAND);
    auto* content = new wxBoxSizer(wxHORIZONTAL);
    content->Add(left, 1, wxEXPAND | wxRIGHT, 8);
    content->Add(buttons);
    finishLayout(content, 0);

    // Each exchange pairs a control id with a member set from the lane above; these members are
    // what OnOK stores after updateData(true).
    exchangeCheck(IDC_BOLD, &m_bold);
    exchangeCheck(IDC_MULTI_INSTANCE, &m_multiInstance);
    exchangeDropColorButton(IDC_COLOR, &m_textColor);
    exchangeDropColorButton(IDC_BODY_COLOR, &m_bodyColor);
    exchangeDropColorButton(IDC_HEADER_COLOR, &m_headerColor);
}

void SwimlaneDlg::loadFromSwimlane() {
    m_orientation = m_lane->getOrientation();
}

bool SwimlaneDlg::OnInitDialog() {
    TolvaneDialog::OnInitDialog();
    m_fields.show(this, *m_lane);
    // A kind that no radio stands for checks the hidden radio, so no kind shows on.
    m_kinds.check(this, m_lane->getLaneKind());
    // Any orientation other than kVertical shows Horizontal checked.
    setChecked(m_orientation == Swimlane::kVertical ? IDC_VERTICAL : IDC_HORIZONTAL, true);
    // Runs after the kind is checked so the enabled state matches the loaded kind; the stored
    // multi-instance value is not changed here.
    updateMultiInstance();
    return true;
}

void SwimlaneDlg::updateMultiInstance() {
    const bool pool = isChecked(IDC_POOL);
    enable(IDC_MULTI_INSTANCE, pool);
    enable(IDC_PARTICIPANT, pool);
}

void SwimlaneDlg::OnSwimlaneOrLane() {
    updateMultiInstance();
    // Leaving the pool kind unchecks the box, so OK does not keep the marker for a swimlane or
    // lane.
    setChecked(IDC_MULTI_INSTANCE, false);
}

void SwimlaneDlg::OnPool() {
    updateMultiInstance();
}

void SwimlaneDlg::OnEditAttributesAndLinks() {
    m_fields.editAttributesAndLinks(this, *m_lane, m_editorWindow,
                                    [this] { return m_lane->selectItem(m_editorWindow); });
}

void SwimlaneDlg::OnOK() {
    ItemNodeFields::Typed typed;
    // A text that cannot be stored leaves the dialog open and the lane untouched; the reader has
    // already told the user.
    if (!m_fields.read(this, typed))
        return;
    // Any text does for the lane; a text that renames its role must be a name.
    if (ItemNodeFields::renamesItem(*m_lane, typed.name, typed.nameL2) && !checkItemName(typed.name))
        return;
    // The exchanged members are refreshed from the controls before the dialog ends, because the
    // stores below read them.
    updateData(true);
    endDialog(wxID_OK);

    ItemNodeFields::storeNames(*m_lane, typed.name, typed.nameL2);
    ItemNodeFields::storeCaption(*m_lane, typed, m_textColor, m_bold);
    // While the hidden radio is on, the lane keeps the kind it had.
    if (int kind = 0; m_kinds.getChecked(this, kind))
        m_lane->setLaneKind(kind);
    m_lane->setOrientation(isChecked(IDC_VERTICAL) ? Swimlane::kVertical : Swimlane::kHorizontal);
    m_lane->setMultiInstance(m_multiInstance);
    // The colour is split into its bytes, red lowest: 0x00336699 gives red 0x99, green 0x66 and
    // blue 0x33.
    m_lane->setBodyColor(m_bodyColor & 0xFF, (m_bodyColor >> 8) & 0xFF, (m_bodyColor >> 16) & 0xFF);
    m_lane->setHeaderColor(m_headerColor & 0xFF, (m_headerColor >> 8) & 0xFF, (m_headerColor >> 16) & 0xFF);
}
