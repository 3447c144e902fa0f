#pragma once

// "Line Property": the colour, pen style and width of a free line and the
// look of its two ends (plain, filled arrowhead, open arrowhead). Modal;
// on OK the line receives the values, while a width that is not a whole
// number from 0 to 10 keeps the dialog open and the line as it was. An end
// whose value is none of the three shows no radio on and keeps its value.

#include "PenWidthField.h"
#include "RadioGroup.h"
#include "TolvaneDialog.h"
#include "WinTypes.h"

class CDiagramLine;

class CLinePropertyDlgMgt : public TolvaneDialog {
public:
    enum {
        IDD = 25828,
        IDC_EDIT_WIDTH = 1005,
        IDC_COLOR = 1014,
        IDC_STYLE = 1016,
        IDC_SPIN = 1017,
        IDC_START_PLAIN = 1081,
        IDC_START_FILLED = 1082,
        IDC_START_OPEN = 1083,
        IDC_END_PLAIN = 1084,
        IDC_END_FILLED = 1085,
        IDC_END_OPEN = 1086
    };

    CLinePropertyDlgMgt(CDiagramLine* entity, wxWindow* parent);

    // The members into the controls, the arrows' range 0-9, the radios of
    // the line's two ends.
    bool OnInitDialog() override;
    void OnOK() override;

    PenWidthField& widthField() { return m_widthField; }

    int m_width = 1;
    COLORREF m_color = 0;
    int m_style = 0;

private:
    CDiagramLine* m_entity;
    PenWidthField m_widthField;
    RadioGroup m_start{{{IDC_START_PLAIN, 0}, {IDC_START_FILLED, 1}, {IDC_START_OPEN, 2}}};
    RadioGroup m_end{{{IDC_END_PLAIN, 0}, {IDC_END_FILLED, 1}, {IDC_END_OPEN, 2}}};
    DWORD m_colorValue = 0;
    DWORD m_styleValue = 0;
};
