/*
 * Builds and runs an activity box's property dialog. The constructor creates the radio groups in
 * order and lays them beside pictures drawn from throwaway CActivityBox samples. It also binds the
 * handlers and links members to controls. OnInitDialog maps the box's notation kind and style onto
 * the notation, colour, task type and trigger radios. applyEnablingRules then enables what that
 * notation allows, and the handlers keep those rules as the user clicks. OnOK checks the names,
 * reads the linked members and ends the dialog. It then writes kind, style, task type, markers,
 * trigger, caption and names into the box through the static choice tables.
 */
#include "CNameAndGraphicalProperty.h"

#include "ActivitySymbols.h"
#include "CActivityBox.h"
#include "CFODropColorButton.h"
#include "DiagramDC.h"
#include "Item.h"
#include "NotationSample.h"
#include "PropertyDialogControls.h"
#include "WxText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <utility>

using namespace propertycontrols;

// Each entry pairs a radio with the notation kind and style it stands for. The first five (kind 0)
// fill the first column of the grid and the last four (kind 2) fill the second. OnInitDialog finds
// the radio by matching both kind and style, and OnOK writes both back.
const std::vector<CNameAndGraphicalProperty::ArtisticChoice> CNameAndGraphicalProperty::kArtisticRadios = {
    {1007, 0, 0}, {1008, 0, 1}, {1011, 0, 2}, {1013, 0, 3}, {1015, 0, 4},
    {1017, 2, 0}, {1027, 2, 1}, {1029, 2, 2}, {1030, 2, 9},
};
// The value is the notation kind stored for the radio. OnInitDialog looks a box's kind up here
// with idOf, and OnOK stores the value of the checked radio.
const std::vector<CNameAndGraphicalProperty::Choice> CNameAndGraphicalProperty::kKindRadios = {
    {IDC_UML_ACTIVITY, 1}, {IDC_TASK, 3},          {IDC_TRANSACTION, 4},
    {IDC_SUB_PROCESS, 5},  {IDC_CALL_ACTIVITY, 6}, {IDC_EVENT_SUB_PROCESS, 8},
};
// In the order of the grid: three columns, four rows.
const std::vector<CNameAndGraphicalProperty::Choice> CNameAndGraphicalProperty::kColorRadios = {
    {1028, 10}, {1033, 12}, {1032, 11}, {1019, 6}, {1020, 7}, {1010, 1},
    {1012, 2},  {1018, 5},  {1009, 0},  {1021, 8}, {1014, 3}, {1016, 4},
};
// The value is the task type. Index i also picks the sample drawn beside radio i (task type i,
// picture id 1105 + i), so this order must match taskTexts.
const std::vector<CNameAndGraphicalProperty::Choice> CNameAndGraphicalProperty::kTaskTypeRadios = {
    {1175, 0}, {1169, 1}, {1170, 2}, {1171, 3}, {1176, 4}, {1172, 5}, {1173, 6}, {1174, 7},
};
// Row by row: the interrupting radio, then the non-interrupting one.
const std::vector<CNameAndGraphicalProperty::Choice> CNameAndGraphicalProperty::kTriggerRadios = {
    {1104, 2},  {1178, 1}, {1105, 4},  {1179, 3},  {1162, 6},  {1180, 5},  {1163, 8},  {1181, 7},
    {1166, 10}, {1182, 9}, {1167, 12}, {1183, 11}, {1168, 14}, {1184, 13}, {1177, 16}, {1185, 15},
};
// One label per row of the event grid, in triggerTexts' order. OnCollapsed enables and disables
// them together with the trigger radios.
const std::vector<int> CNameAndGraphicalProperty::kTriggerLabels = {1141, 1140, 1142, 1143, 1144,
                                                                    1145, 1146, 1147, 1148};
// These are the six marker check boxes that applyEnablingRules enables or disables together. This
// order is not setMarkers' order, which markerRows and SampleLook use instead.
const std::vector<int> CNameAndGraphicalProperty::kMarkerBoxes = {
    IDC_COLLAPSED, IDC_LOOP, IDC_PARALLEL_MI, IDC_SEQUENTIAL_MI, IDC_AD_HOC, IDC_COMPENSATION};

namespace {

// Both labels go to the form rows and to m_fields, so the two show the same text.
const char* const kFirstNameLabel = "Name (first language):";
const char* const kSecondNameLabel = "Name (second language):";
// The colour scheme shown for the plaques, triangles and bitmaps, and a
// value no colour radio stands for.
constexpr int kWhiteScheme = 8;
// OnInitDialog keeps this scheme when the box's kind matches no notation radio, so no colour radio
// is meant to stand for it.
constexpr int kNoScheme = -1;

// The tooltips: the controls (radio or check box, and its picture) and
// their string. The sequential multi-instance's text has the id of its
// check box.
const std::vector<std::pair<std::vector<int>, UINT>> kToolTips = {
    {{1103, 1113}, 33184}, {{1158, 1114}, 33188}, {{1161, 1115}, 33189}, {{1159, 1117}, 33190},
    {{1160, 1116}, 33191}, {{1169, 1106}, 33192}, {{1170, 1107}, 33193}, {{1171, 1108}, 33194},
    {{1176, 1109}, 33195}, {{1172, 1110}, 33196}, {{1173, 1111}, 33197}, {{1174, 1112}, 33198},
    {{1100, 1123}, 33185}, {{1097, 1118}, 33186}, {{1098, 1119}, 33187}, {{1099, 1120}, 1099},
    {{1096, 1122}, 33199}, {{1101, 1121}, 33200},
};

// A box looking as a choice makes it, untitled, for the pictures.
struct SampleLook {
    // The notation kind given to the sample box.
    int kind;
    // Also read as the colour scheme. The default 10 is the value the constructor passes for the
    // BPMN and UML samples.
    int style = 10;
    int taskType = 0;
    int marker = -1; // index into kMarkerBoxes' order of setMarkers, -1 none
};

// Draws a fresh CActivityBox with empty titles in both languages, so only the shape shows. It
// takes the kind, style, task type and at most one marker from look. Width and height are in DIPs
// and go through the parent's FromDIP before the picture is made.
wxStaticBitmap* newSample(wxWindow* parent, int id, const SampleLook& look, int width, int height) {
    CActivityBox box;
    box.setTitle("");
    box.setTitleL2("");
    box.setNotationKind(look.kind);
    box.setStyle(look.style);
    box.setTaskType(look.taskType);
    // All six markers are off except the one at look.marker. For example, marker 3 sets only the
    // fourth argument, parallel multi-instance.
    int markers[6] = {0, 0, 0, 0, 0, 0};
    if (look.marker >= 0)
        markers[look.marker] = 1;
    box.setMarkers(markers[0], markers[1], markers[2], markers[3], markers[4], markers[5]);
    return newNotationPicture(parent, id, box, parent->FromDIP(width), parent->FromDIP(height));
}

// The trigger's symbol as the box draws it in its top left corner, on white
// as the other pictures are. A whole box at the height of a row would cut
// the symbol and lay the collapsed marker over it.
wxStaticBitmap* newTriggerPicture(wxWindow* parent, int trigger) {
    // This leaves one pixel of white on each side of the symbol: the side is the symbol size plus
    // two, and drawing starts at (1, 1).
    constexpr int kSide = ActivitySymbols::kTriggerSize + 2;
    DiagramPicture picture(kSide, kSide, RGB(255, 255, 255));
    {
        // The inner scope ends the DiagramDC before toBitmap reads the picture.
        DiagramDC dc(picture);
        dc.DrawPicture(1, 1, ActivitySymbols::eventTrigger(trigger));
    }
    return new wxStaticBitmap(parent, wxID_ANY, toBitmap(picture));
}

} // namespace

// Lists the artistic radios, then the UML activity, the custom bitmap and the five BPMN types.
// These are the same sixteen ids, in the same order, in which the constructor creates the single
// notation group. OnInitDialog checks the notation and OnOK reads it through this list.
std::vector<int> CNameAndGraphicalProperty::notationRadios() {
    std::vector<int> ids;
    for (const auto& choice : kArtisticRadios)
        ids.push_back(choice.id);
    ids.push_back(IDC_UML_ACTIVITY);
    ids.push_back(IDC_CUSTOM_BMP);
    for (int id : {IDC_TASK, IDC_TRANSACTION, IDC_SUB_PROCESS, IDC_CALL_ACTIVITY, IDC_EVENT_SUB_PROCESS})
        ids.push_back(id);
    return ids;
}

// The marker flags and the custom bitmap name are read from the box here, before any control
// exists. Bold and colour are left for OnInitDialog.
CNameAndGraphicalProperty::CNameAndGraphicalProperty(CActivityBox* node, EditorWindow* editorWindow,
                                                     wxWindow* parent)
    : TolvaneDialog(parent, "Activity graphical properties", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_fields(IDC_NAME, kFirstNameLabel, IDC_NAME_L2, kSecondNameLabel, IDC_FONT, IDC_SIZE), m_node(node),
      m_editorWindow(editorWindow), m_customBitmap(node->getCustomBitmap()), m_loop(node->getLoop()),
      m_compensation(node->getCompensation()), m_adHoc(node->getAdHoc()),
      m_parallelMultiInstance(node->getParallelMultiInstance()),
      m_sequentialMultiInstance(node->getSequentialMultiInstance()), m_collapsed(node->getCollapsed()) {
    // The sixteen notation radios first, one group, then each other group
    // in turn, each closed by its hidden "none".
    const char* const artisticTexts[] = {"", "", "", "", "", "", "", "", ""};
    // In wxWidgets, a radio with wxRB_GROUP starts a new group and the radios made after it join
    // that group. So only the first artistic radio starts one, and the UML, custom and type radios
    // created right after it join the same group.
    std::vector<wxRadioButton*> artistic;
    for (size_t i = 0; i < kArtisticRadios.size(); ++i)
        artistic.push_back(new wxRadioButton(this, kArtisticRadios[i].id, artisticTexts[i], wxDefaultPosition,
                                             wxDefaultSize, i == 0 ? wxRB_GROUP : 0));
    auto* uml = new wxRadioButton(this, IDC_UML_ACTIVITY, "Activity");
    auto* custom = new wxRadioButton(this, IDC_CUSTOM_BMP, "Custom BMP");
    const std::pair<int, const char*> types[] = {{IDC_TASK, "Task"},
                                                 {IDC_TRANSACTION, "Transaction"},
                                                 {IDC_SUB_PROCESS, "Sub-Process"},
                                                 {IDC_CALL_ACTIVITY, "Call activity"},
                                                 {IDC_EVENT_SUB_PROCESS, "Event Sub-Process"}};
    std::vector<wxRadioButton*> typeRadios;
    for (const auto& [id, text] : types)
        typeRadios.push_back(new wxRadioButton(this, id, text));
    // Created before the task radios, whose first radio starts the next group with wxRB_GROUP.
    newNoneRadio(this);
    // IDC_TASK gets OnTask, which also clears collapsed and ad hoc. Every other notation radio
    // only reapplies the enabling rules.
    for (int id : notationRadios()) {
        if (id == IDC_TASK)
            Bind(
                wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnTask(); }, id);
        else
            Bind(
                wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnNotation(); }, id);
    }

    const char* const taskTexts[] = {"Abstract task", "Send task",          "Receive task", "User task",
                                     "Manual task",   "Business rule task", "Service task", "Script task"};
    std::vector<wxRadioButton*> taskRadios;
    for (size_t i = 0; i < kTaskTypeRadios.size(); ++i)
        taskRadios.push_back(new wxRadioButton(this, kTaskTypeRadios[i].id, taskTexts[i], wxDefaultPosition,
                                               wxDefaultSize, i == 0 ? wxRB_GROUP : 0));
    newNoneRadio(this);

    // The trigger radios are made in kTriggerRadios' order, not the grid's order; the event grid
    // below picks them by index.
    std::vector<wxRadioButton*> triggerRadios;
    for (size_t i = 0; i < kTriggerRadios.size(); ++i)
        triggerRadios.push_back(new wxRadioButton(this, kTriggerRadios[i].id, "", wxDefaultPosition,
                                                  wxDefaultSize, i == 0 ? wxRB_GROUP : 0));
    newNoneRadio(this);

    std::vector<wxRadioButton*> colorRadios;
    for (size_t i = 0; i < kColorRadios.size(); ++i)
        colorRadios.push_back(new wxRadioButton(this, kColorRadios[i].id, "", wxDefaultPosition,
                                                wxDefaultSize, i == 0 ? wxRB_GROUP : 0));
    newNoneRadio(this);

    // Names.
    auto* names = newForm();
    addFormRow(names, wxID_ANY, kFirstNameLabel, newEdit(IDC_NAME, 0, 40));
    addFormRow(names, wxID_ANY, kSecondNameLabel, newEdit(IDC_NAME_L2, 0, 40));

    // Font.
    wxSizer* font = newFontControls(this);

    // Artistic notation: two columns of radios beside their looks.
    auto* artisticGrid = new wxFlexGridSizer(2, wxSize(16, 4));
    auto* firstColumn = new wxBoxSizer(wxVERTICAL);
    auto* secondColumn = new wxBoxSizer(wxVERTICAL);
    for (size_t i = 0; i < kArtisticRadios.size(); ++i) {
        const auto& choice = kArtisticRadios[i];
        wxSizer* row =
            pictureAndControl(artistic[i], newSample(this, wxID_ANY, {choice.kind, choice.style}, 34, 40));
        (i < 5 ? firstColumn : secondColumn)->Add(row, 0, wxBOTTOM, 2);
    }
    artisticGrid->Add(firstColumn);
    artisticGrid->Add(secondColumn);

    auto* umlRow =
        pictureAndControl(uml, newSample(this, wxID_ANY, {CActivityBox::kUmlActivity, 10}, 48, 26));
    auto* customRow = new wxBoxSizer(wxHORIZONTAL);
    customRow->Add(custom, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    // The edit is disabled, so no name can be typed into it. Its text is linked to m_customBitmap
    // by exchangeText at the end of the constructor.
    wxTextCtrl* file = newEdit(IDC_CUSTOM_FILE, 0, 16);
    file->Enable(false);
    customRow->Add(file, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    customRow->Add(new wxButton(this, IDC_GET, "Get"), 0, wxALIGN_CENTER_VERTICAL);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(newGroup(wxID_ANY, "Font", font), 0, wxEXPAND);
    left->Add(newGroup(wxID_ANY, "Artistic notation", artisticGrid), 0, wxEXPAND | wxTOP, 6);
    left->Add(newGroup(wxID_ANY, "UML standard notation", umlRow), 0, wxEXPAND | wxTOP, 6);
    left->Add(newGroup(wxID_ANY, "Custom notation", customRow), 0, wxEXPAND | wxTOP, 6);

    // BPMN: activity types, task types, markers, event triggers.
    auto* typeColumn = new wxBoxSizer(wxVERTICAL);
    // Picture ids for the type radios, in the order of types. kToolTips pairs each of them with
    // its radio, so the picture shows the same tooltip.
    const int typePictures[] = {1113, 1114, 1115, 1116, 1117};
    const int typeKinds[] = {CActivityBox::kTask, CActivityBox::kTransaction, CActivityBox::kSubProcess,
                             CActivityBox::kCallActivity, CActivityBox::kEventSubProcess};
    for (size_t i = 0; i < typeRadios.size(); ++i)
        typeColumn->Add(
            pictureAndControl(newSample(this, typePictures[i], {typeKinds[i], 10}, 44, 26), typeRadios[i]), 0,
            wxBOTTOM, 2);
    auto* taskColumn = new wxFlexGridSizer(2, wxSize(4, 2));
    for (size_t i = 0; i < taskRadios.size(); ++i) {
        // Abstract task (type 0) gets a 44-DIP spacer instead of a picture. Types 1 to 7 get a
        // task sample of that type with id 1105 + i, that is 1106 to 1112, the ids kToolTips pairs
        // with their radios.
        if (i == 0)
            taskColumn->AddSpacer(FromDIP(44));
        else
            taskColumn->Add(newSample(this, 1105 + static_cast<int>(i),
                                      {CActivityBox::kTask, 10, static_cast<int>(i)}, 44, 26));
        taskColumn->Add(taskRadios[i], 0, wxALIGN_CENTER_VERTICAL);
    }
    // The marker boxes in the order shown, each with its picture and its
    // place in setMarkers' order (loop, compensation, ad hoc, parallel,
    // sequential, collapsed).
    const struct {
        int id;
        const char* text;
        int picture;
        int marker;
    } markerRows[] = {
        {IDC_LOOP, "Loop", 1118, 0},
        {IDC_PARALLEL_MI, "Parallel MI", 1119, 3},
        {IDC_SEQUENTIAL_MI, "Sequential MI", 1120, 4},
        {IDC_COMPENSATION, "Compensation", 1121, 1},
        {IDC_COLLAPSED, "Sub-Process", 1122, 5},
        {IDC_AD_HOC, "Ad-Hoc", 1123, 2},
    };
    auto* markerColumn = new wxFlexGridSizer(2, wxSize(4, 2));
    // Each row holds a task sample with only this row's marker on, then the row's check box.
    for (const auto& row : markerRows) {
        markerColumn->Add(newSample(this, row.picture, {CActivityBox::kTask, 10, 0, row.marker}, 44, 26));
        markerColumn->Add(new wxCheckBox(this, row.id, row.text), 0, wxALIGN_CENTER_VERTICAL);
    }
    // Loop and the two multi-instance boxes clear one another, and collapsed drives the triggers.
    // Ad hoc and compensation have no handler.
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnLoop(); }, IDC_LOOP);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnParallelMultiInstance(); }, IDC_PARALLEL_MI);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSequentialMultiInstance(); }, IDC_SEQUENTIAL_MI);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnCollapsed(); }, IDC_COLLAPSED);

    const char* const triggerTexts[] = {"Message",    "Timer",        "Conditional",
                                        "Signal",     "Multiple",     "Parallel multiple",
                                        "Escalation", "Compensation", "Error"};
    auto* events = new wxFlexGridSizer(4, wxSize(8, 2));
    events->AddSpacer(1);
    events->Add(new wxStaticText(this, wxID_ANY, "Interrupting"), 0, wxALIGN_CENTER_HORIZONTAL);
    events->Add(new wxStaticText(this, wxID_ANY, "Non\nInterrupting"), 0, wxALIGN_CENTER_HORIZONTAL);
    events->AddSpacer(1);
    // Each row has four columns: label, interrupting radio, non-interrupting radio or a spacer,
    // and the trigger picture. The header row above follows the same four columns.
    for (size_t row = 0; row < kTriggerLabels.size(); ++row) {
        events->Add(new wxStaticText(this, kTriggerLabels[row], triggerTexts[row]), 0,
                    wxALIGN_CENTER_VERTICAL);
        // The last two rows, "Compensation" and "Error", have an interrupting radio only.
        const bool pair = row < 7;
        // Rows 0 to 6 take the pair at 2·row and 2·row + 1; for example, row 3 takes indices 6 and
        // 7 (1163 and 1181). Rows 7 and 8 take the single radios at 14 and 15.
        const size_t first = row < 7 ? row * 2 : 14 + (row - 7);
        events->Add(triggerRadios[first], 0, wxALIGN_CENTER);
        if (pair)
            events->Add(triggerRadios[first + 1], 0, wxALIGN_CENTER);
        else
            events->AddSpacer(1);
        // The picture shows the trigger of the row's first radio, for example 8 for row 3.
        events->Add(newTriggerPicture(this, kTriggerRadios[first].value), 0, wxALIGN_CENTER_VERTICAL);
    }

    auto* bpmnTop = new wxBoxSizer(wxHORIZONTAL);
    bpmnTop->Add(newGroup(wxID_ANY, "Activity type (*)", typeColumn), 0, wxEXPAND | wxRIGHT, 6);
    bpmnTop->Add(newGroup(wxID_ANY, "BPMN Task types (*)", taskColumn), 0, wxEXPAND);
    auto* bpmnBottom = new wxBoxSizer(wxHORIZONTAL);
    bpmnBottom->Add(newGroup(wxID_ANY, "BPMN activity marker (*)", markerColumn), 0, wxEXPAND | wxRIGHT, 6);
    bpmnBottom->Add(newGroup(wxID_ANY, "Event", events), 0, wxEXPAND);
    auto* bpmn = new wxBoxSizer(wxVERTICAL);
    bpmn->Add(bpmnTop);
    bpmn->Add(bpmnBottom, 0, wxTOP, 6);

    // Colour schemes: three columns, four rows, each radio under its look.
    auto* colors = new wxFlexGridSizer(3, wxSize(8, 6));
    // Each sample is a UML activity drawn with the radio's value as its style, so each cell shows
    // the scheme its radio stores. The grid fills three per row in kColorRadios' order.
    for (size_t i = 0; i < kColorRadios.size(); ++i) {
        auto* cell = new wxBoxSizer(wxVERTICAL);
        cell->Add(newSample(this, wxID_ANY, {CActivityBox::kUmlActivity, kColorRadios[i].value}, 44, 26), 0,
                  wxALIGN_CENTER_HORIZONTAL);
        cell->Add(colorRadios[i], 0, wxALIGN_CENTER_HORIZONTAL);
        colors->Add(cell);
    }
    wxSizer* buttons = ItemNodeFields::newButtons(this, [this] { OnEditAttributesAndLinks(); });
    buttons->Add(new wxStaticText(this, wxID_ANY, "(*) Tooltips to explain"), 0, wxTOP, 12);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnGet(); }, IDC_GET);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(newGroup(wxID_ANY, "UML / BPMN object color", colors), 0, wxEXPAND);
    right->Add(buttons, 0, wxEXPAND | wxTOP, 12);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 0, wxRIGHT, 8);
    columns->Add(newGroup(wxID_ANY, "BPMN standard notation", bpmn), 0, wxRIGHT, 8);
    columns->Add(right);
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(newGroup(wxID_ANY, "", names), 0, wxEXPAND | wxBOTTOM, 6);
    content->Add(columns, 1, wxEXPAND);
    finishLayout(content, 0);
    // Called after finishLayout because addTooltips finds the controls by id and skips any it
    // cannot find.
    addTooltips();

    // These calls link controls to members. OnOK's updateData(true) reads the controls back into
    // these members before they are written to the box.
    exchangeText(IDC_CUSTOM_FILE, &m_customBitmap);
    exchangeCheck(IDC_LOOP, &m_loop);
    exchangeCheck(IDC_COMPENSATION, &m_compensation);
    exchangeCheck(IDC_AD_HOC, &m_adHoc);
    exchangeCheck(IDC_PARALLEL_MI, &m_parallelMultiInstance);
    exchangeCheck(IDC_SEQUENTIAL_MI, &m_sequentialMultiInstance);
    exchangeCheck(IDC_COLLAPSED, &m_collapsed);
    exchangeCheck(IDC_BOLD, &m_bold);
    exchangeDropColorButton(IDC_COLOR, &m_color);
}

// Gives every control of a kToolTips entry its string. An id with no window is skipped.
void CNameAndGraphicalProperty::addTooltips() {
    for (const auto& [ids, stringId] : kToolTips)
        for (int id : ids)
            if (wxWindow* control = FindWindow(id))
                setWrappedToolTip(control, stringId);
}

// Bold and colour are assigned before the base OnInitDialog runs, so the linked members already
// hold the box's values by then.
bool CNameAndGraphicalProperty::OnInitDialog() {
    m_bold = m_node->getBold();
    m_color = m_node->getTextColor();
    TolvaneDialog::OnInitDialog();
    m_fields.show(this, *m_node);
    // A temporary RadioGroup over the trigger table checks the radio for the box's trigger.
    RadioGroup(kTriggerRadios).check(this, m_node->getEventTrigger());

    const int kind = m_node->getNotationKind();
    const int style = m_node->getStyle();
    const RadioGroup kinds(kKindRadios);
    const RadioGroup taskTypes(kTaskTypeRadios);
    int notation = 0;
    int scheme = kNoScheme;
    // For artistic and triangle boxes, the notation radio is the entry matching both kind and
    // style; if none matches, notation stays 0. Their style is a shape, not a colour, so white is
    // the scheme shown.
    if (kind == CActivityBox::kArtistic || kind == CActivityBox::kTriangle) {
        for (const auto& choice : kArtisticRadios)
            if (choice.kind == kind && choice.style == style)
                notation = choice.id;
        scheme = kWhiteScheme;
    } else if (kind == CActivityBox::kCustomBitmap) {
        notation = IDC_CUSTOM_BMP;
        scheme = kWhiteScheme;
    } else if (const int id = kinds.idOf(kind)) {
        notation = id;
        scheme = style;
    }
    checkRadio(this, notationRadios(), notation);
    RadioGroup(kColorRadios).check(this, scheme);
    // Task types are checked only for tasks and call activities. For any other kind, the task type
    // group is given 0, as the notation group is when nothing matches.
    if (kind == CActivityBox::kTask || kind == CActivityBox::kCallActivity)
        taskTypes.check(this, m_node->getTaskType());
    else
        checkRadio(this, taskTypes.ids(), 0);
    // Enabling is worked out from the radios just checked, so it must come after them.
    applyEnablingRules();
    return true;
}

void CNameAndGraphicalProperty::applyEnablingRules() {
    // Task types are enabled only for Task or Call activity, and markers for those plus
    // Transaction, Sub-Process and Event Sub-Process. So UML, artistic and custom notations
    // disable both.
    const bool taskTypes = isChecked(IDC_TASK) || isChecked(IDC_CALL_ACTIVITY);
    for (const auto& choice : kTaskTypeRadios)
        enable(choice.id, taskTypes);
    const bool markers = taskTypes || isChecked(IDC_TRANSACTION) || isChecked(IDC_SUB_PROCESS) ||
                         isChecked(IDC_EVENT_SUB_PROCESS);
    for (int id : kMarkerBoxes)
        enable(id, markers);
    // The trigger rule also depends on the notation, so it is rerun on every notation change.
    OnCollapsed();
}

void CNameAndGraphicalProperty::OnNotation() {
    applyEnablingRules();
}

// The general rules would enable every marker for a task, so collapsed and ad hoc are then
// unchecked and disabled; a task never keeps either.
void CNameAndGraphicalProperty::OnTask() {
    applyEnablingRules();
    for (int id : {IDC_COLLAPSED, IDC_AD_HOC}) {
        setChecked(id, false);
        enable(id, false);
    }
}

// Runs on each toggle of Loop, checking or unchecking, and clears both multi-instance boxes. The
// two handlers below do the same for their boxes, so after any click at most one of the three
// stays checked.
void CNameAndGraphicalProperty::OnLoop() {
    setChecked(IDC_SEQUENTIAL_MI, false);
    setChecked(IDC_PARALLEL_MI, false);
}

void CNameAndGraphicalProperty::OnParallelMultiInstance() {
    setChecked(IDC_LOOP, false);
    setChecked(IDC_SEQUENTIAL_MI, false);
}

void CNameAndGraphicalProperty::OnSequentialMultiInstance() {
    setChecked(IDC_LOOP, false);
    setChecked(IDC_PARALLEL_MI, false);
}

// Triggers and their labels are enabled only for a collapsed event sub-process: both boxes must be
// checked.
void CNameAndGraphicalProperty::OnCollapsed() {
    const bool triggers = isChecked(IDC_EVENT_SUB_PROCESS) && isChecked(IDC_COLLAPSED);
    for (const auto& choice : kTriggerRadios)
        enable(choice.id, triggers);
    for (int id : kTriggerLabels)
        enable(id, triggers);
}

// An empty name from getBitmap leaves the stored name as it was.
void CNameAndGraphicalProperty::OnGet() {
    if (const CString name = ItemNodeFields::getBitmap(this, *m_node, IDC_CUSTOM_FILE); !name.IsEmpty())
        m_customBitmap = name;
}

// The lambda passed here selects or creates the box's item through the editor window.
void CNameAndGraphicalProperty::OnEditAttributesAndLinks() {
    m_fields.editAttributesAndLinks(this, *m_node, m_editorWindow,
                                    [this] { return m_node->selectOrCreateItem(m_editorWindow); });
}

// When a name is refused, the dialog stays open and nothing is written. Otherwise updateData(true)
// fills the linked members and the dialog ends before the box changes. The radios are still read
// from the controls after endDialog.
void CNameAndGraphicalProperty::OnOK() {
    ItemNodeFields::Typed typed;
    if (!m_fields.readWithItemName(this, typed))
        return;
    updateData(true);
    endDialog(wxID_OK);

    ItemNodeFields::storeCaption(*m_node, typed, m_color, m_bold);
    // Reset first so that every kind except task and call activity ends with task type 0; the
    // branch below overwrites it for those two.
    m_node->setTaskType(0);
    m_node->setCustomBitmap(m_customBitmap);
    m_node->setMarkers(m_loop, m_compensation, m_adHoc, m_parallelMultiInstance, m_sequentialMultiInstance,
                       m_collapsed);
    // trigger starts at 0 and is stored whatever getChecked returns.
    int trigger = 0;
    RadioGroup(kTriggerRadios).getChecked(this, trigger);
    m_node->setEventTrigger(trigger);

    const int notation = checkedRadio(this, notationRadios());
    // When a UML or BPMN type radio is checked, its table value becomes the kind. The checked
    // colour radio, if any, gives the style; with none checked, the style is left as it was.
    if (int kind = 0; RadioGroup(kKindRadios).getChecked(this, kind)) {
        m_node->setNotationKind(kind);
        if (int style = 0; RadioGroup(kColorRadios).getChecked(this, style))
            m_node->setStyle(style);
        if (int taskType = 0; notation == IDC_TASK || notation == IDC_CALL_ACTIVITY) {
            RadioGroup(kTaskTypeRadios).getChecked(this, taskType);
            m_node->setTaskType(taskType);
        }
    } else if (notation == IDC_CUSTOM_BMP) {
        m_node->setNotationKind(CActivityBox::kCustomBitmap);
        m_node->setStyle(9);
    } else {
        for (const auto& choice : kArtisticRadios)
            if (choice.id == notation) {
                m_node->setNotationKind(choice.kind);
                m_node->setStyle(choice.style);
            }
    }

    // Names are stored last, after every graphical value, from the texts checked at the start of
    // OnOK.
    ItemNodeFields::storeNames(*m_node, typed.name, typed.nameL2);
}
