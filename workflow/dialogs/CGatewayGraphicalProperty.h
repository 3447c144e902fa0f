#pragma once

// "Decision node / Gateway graphical properties": the titles of a decision
// node in the two content languages, its kind (the UML decision or merge
// node, or one of the seven BPMN gateways), its fill's colour scheme and
// its caption's font, size, colour and weight. Modal; on OK the node
// receives the values. A kind or scheme that none of the radios stands for
// shows none on and is kept.

#include "CaptionFields.h"
#include "RadioGroup.h"
#include "TolvaneDialog.h"
#include "WinTypes.h"

class CFlowchartEntityCondition;

class CGatewayGraphicalProperty : public TolvaneDialog {
public:
    enum {
        IDD = 25855,
        IDC_TEXT = 1006,
        IDC_TEXT_L2 = 1007,
        IDC_FONT = 1034,
        IDC_FONT_SIZE = 1035,
        IDC_COLOR = 1037,
        IDC_BOLD = 1062,
        IDC_DECISION = 1149,
        IDC_EXCLUSIVE = 1150,
        IDC_EXCLUSIVE_MARKER = 1158,
        IDC_INCLUSIVE = 1159,
        IDC_PARALLEL = 1160,
        IDC_COMPLEX = 1161,
        IDC_EVENT_BASED = 1162,
        IDC_EVENT_BASED_START = 1163
    };

    CGatewayGraphicalProperty(CFlowchartEntityCondition* entity, wxWindow* parent);

    // The members into the controls, the font and size lists filled and
    // chosen, the radios of the scheme and the kind, the tooltips.
    bool OnInitDialog() override;
    // Ends with OK and writes the node; text the node's records cannot
    // hold keeps the dialog open.
    void OnOK() override;

    // The tip of a control: the text of its string, empty for a control without one.
    static CString toolTipText(int id);

    CString m_text;
    CString m_textL2;
    CString m_fontName;
    int m_bold = 0;
    COLORREF m_color = 0;
    int m_fontSize = 12;

private:
    CFlowchartEntityCondition* m_entity;
    RadioGroup m_kinds;
    RadioGroup m_schemes;
    DWORD m_colorValue = 0;
    CaptionFields m_caption{IDC_TEXT, "Text (language 1)", IDC_TEXT_L2, "Text (language 2)",
                            IDC_FONT, IDC_FONT_SIZE};
};
