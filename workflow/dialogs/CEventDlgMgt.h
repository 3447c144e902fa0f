#pragma once

// "Event Graphical properties": what an event node shows. Its kind is
// picked from the grid of BPMN events (trigger by position) or from the
// five UML control nodes, all one group of radios, each beside the node's
// own picture of that kind; then its caption in the two content languages
// and the caption's face, size, weight and colour. Modal; only OK writes
// into the node, the titles before the kind, so that a low node given a
// caption grows to make room for it.

#include "CaptionFields.h"
#include "RadioGroup.h"
#include "TolvaneDialog.h"
#include "WinTypes.h"

#include <vector>

class CEventNode;

class CEventDlgMgt : public TolvaneDialog {
public:
    enum {
        IDD = 215,
        IDC_TITLE = 1005,
        IDC_TITLE_L2 = 1006,
        IDC_FONT = 1034,
        IDC_FONT_SIZE = 1035,
        IDC_COLOR = 1037,
        IDC_BOLD = 1062,
        IDC_INITIAL = 1178,
        IDC_FINAL = 1179,
        IDC_FLOW_FINAL = 1180,
        IDC_ACCEPT_EVENT = 1176,
        IDC_TIME_EVENT = 1177,
    };
    // The BPMN grid: the radio of each trigger (row) at each position
    // (column: standard start, interrupting and non-interrupting
    // event-sub-process start, catching, interrupting and non-interrupting
    // boundary, throwing, end); id 0 where the cell has no kind.
    static constexpr int kPositions = 8;
    struct GridRow {
        const char* trigger;
        RadioGroup::Radio cells[kPositions];
    };
    static const std::vector<GridRow> kGrid;
    // Every kind's radio, in the order OK looks for the checked one: the UML
    // radios, then the BPMN ones by increasing kind.
    static const std::vector<RadioGroup::Radio>& kindRadios();

    CEventDlgMgt(CEventNode* node, wxWindow* parent);

    // The titles, the face and size lists with the node's shown, bold and
    // colour, and the radio of the node's kind (none for a kind outside 0-67).
    bool OnInitDialog() override;
    // Ends with OK and writes titles, colour, face, size, bold, then the
    // checked kind; text or a face the records cannot hold keeps the dialog
    // open, nothing written.
    void OnOK() override;

private:
    CEventNode* m_node;
    RadioGroup m_kinds;
    int m_bold = 0;
    DWORD m_color = 0;
    CaptionFields m_caption{IDC_TITLE, "Language 1", IDC_TITLE_L2, "Language 2", IDC_FONT, IDC_FONT_SIZE};
};
