#pragma once

// "Properties" of a free text label: its texts in the two content
// languages, font, size, colour, weight, slant, underline, the bracket of a
// BPMN text annotation and the alignment. Modeless: made once per label and
// then shown and hidden. The font, flag and alignment controls are filled
// from the label when the window is first shown and keep what the user left
// in them; the two texts are taken from the label at every show. "Apply"
// gives the label every value, redraws the editor and hides the dialog;
// Escape hides it without applying.

#include "CDiagramPropertyDlg.h"
#include "CaptionFields.h"
#include "RadioGroup.h"

class CFlowchartLabel;

class CLabelPropertyDialog : public CDiagramPropertyDlg {
public:
    enum {
        IDD = 142,
        IDC_TEXT = 1006,
        IDC_TEXT_L2 = 1007,
        IDC_FONT = 1018,
        IDC_COLOR = 1019,
        IDC_FONT_SIZE = 1030,
        IDC_BOLD = 1062,
        IDC_ITALIC = 1063,
        IDC_UNDERLINE = 1064,
        IDC_RIGHT = 1158,
        IDC_TEXT_ANNOTATION = 1233,
        IDC_LEFT = 1234,
        IDC_CENTER = 1235
    };

    explicit CLabelPropertyDialog(wxWindow* parent);

    // Also keeps the label (null for an entity of another kind).
    void setEntity(CDiagramEntity* entity) override;
    // The label's font, colour, flags and alignment into the controls.
    bool OnInitDialog() override;
    // The label's two texts into their edits.
    void setValues() override;
    // "Apply"; text the label's record cannot hold keeps the dialog open.
    void OnOK() override;
    void OnCancel() override;

    CString m_text;
    CString m_textL2;
    int m_fontSize = 0;
    CString m_fontName;
    int m_bold = 0;
    int m_italic = 0;
    int m_underline = 0;
    int m_textAnnotation = 0;
    COLORREF m_color = 0;

private:
    CFlowchartLabel* m_label = nullptr;
    RadioGroup m_alignments{{{IDC_LEFT, 0}, {IDC_CENTER, 1}, {IDC_RIGHT, 2}}};
    DWORD m_colorValue = 0;
    CaptionFields m_caption{IDC_TEXT, "Text", IDC_TEXT_L2, "Text (second language)", IDC_FONT, IDC_FONT_SIZE};
};
