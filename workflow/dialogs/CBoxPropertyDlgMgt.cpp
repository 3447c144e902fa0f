/*
 * Edits a geometric shape's fill and outline. The constructor copies the shape into the public
 * members and binds the three drop buttons to DWORD buffers. OnInitDialog moves the members into
 * those buffers, and OnOK moves the buffers back before writing the shape.
 */
#include "CBoxPropertyDlgMgt.h"

#include "CFODropColorButton.h"
#include "CFODropLineTypeButton.h"
#include "CFlowchartGeometricForm.h"
#include "CXNamedColors.h"

#include <wx/sizer.h>

CBoxPropertyDlgMgt::CBoxPropertyDlgMgt(CFlowchartGeometricForm* entity, wxWindow* parent)
    : TolvaneDialog(parent, "Box Property", wxDEFAULT_DIALOG_STYLE), m_entity(entity) {
    m_borderWidth = entity->getLineWidth();
    // RGB packs the three channels into one COLORREF; OnOK splits them again with GetRValue,
    // GetGValue and GetBValue.
    m_fillColor = RGB(entity->getFillRed(), entity->getFillGreen(), entity->getFillBlue());
    m_borderColor = RGB(entity->getLineRed(), entity->getLineGreen(), entity->getLineBlue());
    m_borderStyle = entity->getLineStyle();

    wxFlexGridSizer* form = newForm();
    addFormRow(form, wxID_ANY, "Fill color", new CFODropColorButton(this, IDC_FILL_COLOR));
    addFormRow(form, wxID_ANY, "Border color", new CFODropColorButton(this, IDC_BORDER_COLOR));
    addFormRow(form, wxID_ANY, "Border style", new CFODropLineTypeButton(this, IDC_BORDER_STYLE));
    addFormRow(form, wxID_ANY, "Border width", m_widthField.create(*this, IDC_EDIT_WIDTH, IDC_SPIN));
    finishLayout(form);

    exchangeDropColorButton(IDC_FILL_COLOR, &m_fillValue);
    exchangeDropColorButton(IDC_BORDER_COLOR, &m_borderValue);
    // The pen-style button uses the same DWORD exchange as the colours, so the style is cast to
    // DWORD here and back to int in OnOK.
    exchangeDropColorButton(IDC_BORDER_STYLE, &m_styleValue);
}

bool CBoxPropertyDlgMgt::OnInitDialog() {
    m_fillValue = m_fillColor;
    m_borderValue = m_borderColor;
    m_styleValue = static_cast<DWORD>(m_borderStyle);
    // The buffers are filled before the base OnInitDialog, so the exchange it runs shows the
    // shape's values.
    TolvaneDialog::OnInitDialog();
    m_widthField.setValue(m_borderWidth);
    m_widthField.setSpinRange(0, 9);
    return true;
}

void CBoxPropertyDlgMgt::OnOK() {
    int width = 0;
    // A refused width returns before updateData, so neither the members nor the shape change and
    // the dialog stays open.
    if (!m_widthField.read(width))
        return;
    updateData(true);
    m_borderWidth = width;
    m_fillColor = m_fillValue;
    m_borderColor = m_borderValue;
    m_borderStyle = static_cast<int>(m_styleValue);
    endDialog(wxID_OK);
    m_entity->setFillColor(GetRValue(m_fillColor), GetGValue(m_fillColor), GetBValue(m_fillColor));
    m_entity->setLineColor(GetRValue(m_borderColor), GetGValue(m_borderColor), GetBValue(m_borderColor));
    m_entity->setLineStyle(m_borderStyle);
    m_entity->setLineWidth(m_borderWidth);
}
