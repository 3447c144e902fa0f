#pragma once

// "Box Property": the fill colour and the outline (colour, pen style and
// width) of a box or circle shape. Modal; on OK the shape receives the
// values, while a width that is not a whole number from 0 to 10 keeps the
// dialog open and the shape as it was.

#include "PenWidthField.h"
#include "TolvaneDialog.h"
#include "WinTypes.h"

class CFlowchartGeometricForm;

class CBoxPropertyDlgMgt : public TolvaneDialog {
public:
    enum {
        IDD = 234,
        IDC_EDIT_WIDTH = 1005,
        IDC_FILL_COLOR = 1014,
        IDC_BORDER_COLOR = 1015,
        IDC_BORDER_STYLE = 1016,
        IDC_SPIN = 1017
    };

    // The shape's values into the members.
    CBoxPropertyDlgMgt(CFlowchartGeometricForm* entity, wxWindow* parent);

    // The members into the controls; the arrows range over 0-9.
    bool OnInitDialog() override;
    // Ends with OK and writes the shape, unless the width is refused.
    void OnOK() override;

    PenWidthField& widthField() { return m_widthField; }

    int m_borderWidth = 1;
    COLORREF m_fillColor = 0;
    COLORREF m_borderColor = 0;
    int m_borderStyle = 0;

private:
    CFlowchartGeometricForm* m_entity;
    PenWidthField m_widthField;
    DWORD m_fillValue = 0;
    DWORD m_borderValue = 0;
    DWORD m_styleValue = 0;
};
