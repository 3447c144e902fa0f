/*
 * Builds an event node's property dialog: a grid of BPMN kinds laid out by trigger and position,
 * five UML kinds, two caption edits and font controls. kGrid and kUmlRadios give each radio's
 * control id and the kind it sets, and kindRadios merges them into the one RadioGroup that
 * OnInitDialog checks from the node's kind and OnOK reads back. Each radio stands beside a picture
 * drawn from a throwaway event node of its kind. OnOK reads the caption first and writes nothing
 * when it is refused.
 */
#include "CEventDlgMgt.h"

#include "CEventNode.h"
#include "CXNamedColors.h"
#include "PropertyDialogControls.h"

#include <wx/gbsizer.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <map>

// Each cell pairs a radio id with the kind it sets, and id 0 marks an empty cell that gets no
// radio. For example, the Timer row's fourth cell, {1201, 19}, is the catching timer and sets kind
// 19. The grid's kinds run from 5 to 67.
const std::vector<CEventDlgMgt::GridRow> CEventDlgMgt::kGrid = {
    {"None", {{1232, 5}, {}, {}, {}, {}, {}, {1162, 6}, {1163, 7}}},
    {"Message",
     {{1164, 8}, {1181, 9}, {1182, 10}, {1183, 11}, {1184, 12}, {1185, 13}, {1186, 14}, {1187, 15}}},
    {"Timer", {{1165, 16}, {1199, 17}, {1200, 18}, {1201, 19}, {1202, 20}, {1203, 21}, {}, {}}},
    {"Escalation", {{}, {1193, 25}, {1194, 26}, {}, {1195, 27}, {1196, 28}, {1197, 29}, {1198, 30}}},
    {"Conditional", {{1167, 37}, {1188, 38}, {1189, 39}, {1190, 40}, {1191, 41}, {1192, 42}, {}, {}}},
    {"Link", {{}, {}, {}, {1205, 43}, {}, {}, {1206, 44}, {}}},
    {"Error", {{}, {1169, 22}, {}, {}, {1204, 23}, {}, {}, {1207, 24}}},
    {"Cancel", {{}, {}, {}, {}, {1170, 31}, {}, {}, {1208, 32}}},
    {"Compensation", {{}, {1171, 33}, {}, {}, {1209, 34}, {}, {1210, 35}, {1211, 36}}},
    {"Signal",
     {{1172, 45}, {1212, 46}, {1174, 47}, {1175, 48}, {1213, 49}, {1214, 50}, {1215, 51}, {1216, 52}}},
    {"Multiple",
     {{1217, 54}, {1218, 55}, {1219, 56}, {1220, 57}, {1221, 58}, {1222, 59}, {1223, 60}, {1224, 61}}},
    {"Parallel\nMultiple", {{1225, 62}, {1226, 63}, {1227, 64}, {1228, 65}, {1229, 66}, {1230, 67}, {}, {}}},
    {"Terminate", {{}, {}, {}, {}, {}, {}, {}, {1231, 53}}},
};

namespace {

// The UML kinds are 0 to 4, below every kind in the grid.
const RadioGroup::Radio kUmlRadios[] = {
    {CEventDlgMgt::IDC_INITIAL, 0},      {CEventDlgMgt::IDC_FINAL, 1},      {CEventDlgMgt::IDC_FLOW_FINAL, 2},
    {CEventDlgMgt::IDC_ACCEPT_EVENT, 3}, {CEventDlgMgt::IDC_TIME_EVENT, 4},
};
// Index-matched to kUmlRadios: text i labels radio i.
const char* const kUmlTexts[] = {"Initial node", "Final node", "Flow final node", "Accept Event Action",
                                 "Time Event Action"};

// The column headings: the three starts, the four intermediates, the end.
const char* const kPositionTexts[CEventDlgMgt::kPositions] = {"Standard",
                                                              "Event\nSub-Process\nInterrupting",
                                                              "Event\nSub-Process\nNon-\nInterrupting",
                                                              "Catching",
                                                              "Boundary\nInterrupting",
                                                              "Boundary\nNon-\nInterrupting",
                                                              "Throwing",
                                                              "Standard"};
// A heading that spans count positions, starting at position first.
struct PositionGroup {
    const char* heading;
    int first;
    int count;
};
const PositionGroup kPositionGroups[] = {{"Start", 0, 3}, {"Intermediate", 3, 4}, {"End", 7, 1}};

// The layout's columns: the row labels, then each group of positions after
// a separator line.
constexpr int kLabelColumn = 0;
// Column 0 holds the trigger labels and columns 1, 5 and 10 hold the vertical lines. So starts 0-2
// land on columns 2-4, intermediates 3-6 on 6-9, and the end on 11; position 4, for example, gives
// 6 + 4 - 3 = 7.
int columnOf(int position) {
    if (position < 3)
        return 2 + position;
    if (position < 7)
        return 6 + position - 3;
    return 11;
}

// An untitled event node of the kind, drawn in its picture box.
wxStaticBitmap* kindPicture(wxWindow* parent, int kind) {
    CEventNode node;
    node.setTitle("");
    node.setKind(kind);
    const CSize box = node.getPictureBox();
    // The bitmap is the node's picture box plus 2 in each direction.
    return propertycontrols::newNotationPicture(parent, wxID_ANY, node, box.cx + 2, box.cy + 2);
}

wxSizer* radioAndPicture(wxWindow* parent, wxRadioButton* radio, int kind) {
    wxStaticBitmap* picture = kindPicture(parent, kind);
    // Lets a click on the picture choose the radio beside it.
    propertycontrols::chooseOnClick(picture, radio);
    auto* cell = new wxBoxSizer(wxHORIZONTAL);
    cell->Add(radio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    cell->Add(picture, 0, wxALIGN_CENTER_VERTICAL);
    return cell;
}

} // namespace

// Built once, on the first call. The grid's non-empty cells are sorted by kind and put after the
// five UML radios, so the list runs by kind from 0 to 67.
const std::vector<RadioGroup::Radio>& CEventDlgMgt::kindRadios() {
    static const std::vector<RadioGroup::Radio> radios = [] {
        std::vector<RadioGroup::Radio> bpmn;
        for (const GridRow& row : kGrid)
            for (const RadioGroup::Radio& cell : row.cells)
                if (cell.id)
                    bpmn.push_back(cell);
        std::sort(bpmn.begin(), bpmn.end(),
                  [](const RadioGroup::Radio& a, const RadioGroup::Radio& b) { return a.value < b.value; });
        std::vector<RadioGroup::Radio> all(std::begin(kUmlRadios), std::end(kUmlRadios));
        all.insert(all.end(), bpmn.begin(), bpmn.end());
        return all;
    }();
    return radios;
}

CEventDlgMgt::CEventDlgMgt(CEventNode* node, wxWindow* parent)
    : TolvaneDialog(parent, "Event Graphical properties", wxDEFAULT_DIALOG_STYLE), m_node(node),
      m_kinds(kindRadios()) {
    // The 68 radios are one group, made one after the other: the grid's,
    // 1232 first, then the UML ones, then the group's hidden "none".
    std::map<int, wxRadioButton*> radios;
    for (const GridRow& row : kGrid)
        for (const RadioGroup::Radio& cell : row.cells)
            if (cell.id)
                radios[cell.id] = new wxRadioButton(this, cell.id, "", wxDefaultPosition, wxDefaultSize,
                                                    radios.empty() ? wxRB_GROUP : 0);
    for (size_t i = 0; i < std::size(kUmlRadios); ++i)
        radios[kUmlRadios[i].id] = new wxRadioButton(this, kUmlRadios[i].id, kUmlTexts[i]);
    m_kinds.addNoneRadio(this);

    // The BPMN grid: headings, then one row per trigger, lines between.
    auto* grid = new wxGridBagSizer(2, 6);
    const auto separator = [this, grid](int row, int column, int columns) {
        grid->Add(new wxStaticLine(this, wxID_ANY), wxGBPosition(row, column), wxGBSpan(1, columns),
                  wxEXPAND);
    };
    // Row 0 holds the Start, Intermediate and End headings, each spanning its positions' columns.
    for (const PositionGroup& group : kPositionGroups)
        grid->Add(new wxStaticText(this, wxID_ANY, group.heading), wxGBPosition(0, columnOf(group.first)),
                  wxGBSpan(1, group.count), wxALIGN_CENTER_HORIZONTAL);
    // Row 1 holds one heading per position, aligned to the bottom so that multi-line headings sit
    // on the same line.
    for (int position = 0; position < kPositions; ++position)
        grid->Add(new wxStaticText(this, wxID_ANY, kPositionTexts[position], wxDefaultPosition, wxDefaultSize,
                                   wxALIGN_CENTER_HORIZONTAL),
                  wxGBPosition(1, columnOf(position)), wxDefaultSpan,
                  wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM);
    // The lines under each row stop short of the columns' lines.
    const auto rowSeparators = [&](int row) {
        separator(row, kLabelColumn, 1);
        for (const PositionGroup& group : kPositionGroups)
            separator(row, columnOf(group.first), group.count);
    };
    // Row 2 is the line under the headings. Each trigger then takes one row, followed by a line
    // row except after the last, so the 13 triggers end with row = 3 + 13 + 12 = 28.
    int row = 2;
    rowSeparators(row++);
    for (const GridRow& trigger : kGrid) {
        grid->Add(new wxStaticText(this, wxID_ANY, trigger.trigger), wxGBPosition(row, kLabelColumn),
                  wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
        for (int position = 0; position < kPositions; ++position)
            if (const RadioGroup::Radio& cell = trigger.cells[position]; cell.id)
                grid->Add(radioAndPicture(this, radios[cell.id], cell.value),
                          wxGBPosition(row, columnOf(position)), wxDefaultSpan, wxALIGN_CENTER);
        ++row;
        // Compared by address, since the loop runs over kGrid's own rows.
        if (&trigger != &kGrid.back())
            rowSeparators(row++);
    }
    // These vertical lines run from row 0 through all the rows counted above.
    for (int column : {1, 5, 10})
        grid->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL),
                  wxGBPosition(0, column), wxGBSpan(row, 1), wxEXPAND);

    // Two columns, so each UML kind gets a row with its picture first and then its radio.
    auto* uml = new wxFlexGridSizer(2, wxSize(6, 4));
    for (const RadioGroup::Radio& radio : kUmlRadios) {
        wxStaticBitmap* picture = kindPicture(this, radio.value);
        propertycontrols::chooseOnClick(picture, radios[radio.id]);
        uml->Add(picture, 0, wxALIGN_CENTER);
        uml->Add(radios[radio.id], 0, wxALIGN_CENTER_VERTICAL);
    }

    wxFlexGridSizer* label = newForm();
    addFormRow(label, wxID_ANY, "Language 1", newEdit(IDC_TITLE, 0, 16));
    addFormRow(label, wxID_ANY, "Language 2", newEdit(IDC_TITLE_L2, 0, 16));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(newGroup(wxID_ANY, "UML notation", uml), 0, wxEXPAND);
    right->Add(newGroup(wxID_ANY, "Label", label), 0, wxEXPAND | wxTOP, 10);
    right->Add(newGroup(wxID_ANY, "Font", propertycontrols::newFontControls(this)), 0, wxEXPAND | wxTOP, 10);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(newGroup(wxID_ANY, "BPMN Notation", grid), 0, wxEXPAND | wxRIGHT, 12);
    columns->Add(right, 1, wxEXPAND);
    finishLayout(columns);

    // The bold check and the colour button read these members, which OnInitDialog sets before the
    // base class fills the controls.
    exchangeCheck(IDC_BOLD, &m_bold);
    exchangeDropColorButton(IDC_COLOR, &m_color);
}

bool CEventDlgMgt::OnInitDialog() {
    m_bold = m_node->getBold();
    // The text colour is held as a DWORD for the colour button and split into channels again in
    // OnOK.
    m_color = m_node->getTextColor();
    TolvaneDialog::OnInitDialog();
    propertycontrols::showStoredText(this, IDC_TITLE, m_node->getTitle());
    propertycontrols::showStoredText(this, IDC_TITLE_L2, m_node->getTitleL2());
    m_caption.fillLists(this, m_node->getFontName(), m_node->getFontSize());
    // A kind with no radio leaves only the hidden none radio on.
    m_kinds.check(this, m_node->getKind());
    return true;
}

void CEventDlgMgt::OnOK() {
    CString title;
    CString titleL2;
    CString fontName;
    int fontSize = 0;
    // A refused caption returns before updateData and endDialog, so the node is left untouched and
    // the dialog stays open.
    if (!m_caption.read(this, title, titleL2, fontName, fontSize))
        return;
    updateData(true);
    endDialog(wxID_OK);

    m_node->setTitle(title);
    m_node->setTitleL2(titleL2);
    m_node->setTextColor(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color));
    m_node->setFontName(fontName);
    m_node->setFontSize(fontSize);
    m_node->setBold(m_bold);
    int kind = 0;
    // getChecked fails only while the none radio is on, and then the node keeps its kind.
    if (m_kinds.getChecked(this, kind))
        m_node->setKind(kind);
}
