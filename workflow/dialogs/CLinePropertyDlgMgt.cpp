/*
 * Edits a diagram line in a modal dialog. The constructor copies the line's pen width, colour and
 * style, then builds the colour and style buttons, a width field with a spin control, and two
 * groups of end radios, each beside a picture drawn by a scratch line. OnInitDialog puts the
 * values and the line's two end kinds into the controls. OnOK checks the width first, pulls the
 * buttons' values, ends the dialog and then writes the line.
 */
#include "CLinePropertyDlgMgt.h"

#include "CDiagramLine.h"
#include "CFODropColorButton.h"
#include "CFODropLineTypeButton.h"
#include "CXNamedColors.h"
#include "DiagramDC.h"
#include "DiagramPicture.h"
#include "PropertyDialogControls.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

namespace {

// A short black line with the end drawn by the line entity itself, at its
// start or at its end.
wxBitmap lineEndPicture(bool atStart, int kind) {
    // A horizontal scratch line from x 4 to 44 at y 7, inside a 48 by 15 white picture; only the
    // chosen end gets the kind.
    CDiagramLine line;
    line.setIntRect(CRect(4, 7, 44, 7));
    if (atStart)
        line.setStartArrow(kind);
    else
        line.setEndArrow(kind);
    DiagramPicture picture(48, 15, RGB(255, 255, 255));
    {
        // The DC lives only in this block, so it is gone before toBitmap reads the picture.
        DiagramDC dc(picture);
        line.draw(dc, line.getRect(), 0);
    }
    return propertycontrols::toBitmap(picture);
}

} // namespace

CLinePropertyDlgMgt::CLinePropertyDlgMgt(CDiagramLine* entity, wxWindow* parent)
    : TolvaneDialog(parent, "Line Property", wxDEFAULT_DIALOG_STYLE), m_entity(entity) {
    m_width = entity->getPenWidth();
    m_color = RGB(entity->getRed(), entity->getGreen(), entity->getBlue());
    m_style = entity->getPenStyle();

    wxFlexGridSizer* form = newForm();
    addFormRow(form, wxID_ANY, "Color", new CFODropColorButton(this, IDC_COLOR));
    addFormRow(form, wxID_ANY, "Style", new CFODropLineTypeButton(this, IDC_STYLE));
    addFormRow(form, wxID_ANY, "Width", m_widthField.create(*this, IDC_EDIT_WIDTH, IDC_SPIN));

    // Each end: its three radios, each beside a picture of the end it gives.
    auto endGroup = [this](RadioGroup& group, const CString& caption, bool atStart) {
        // Two columns, radio then picture.
        auto* rows = new wxFlexGridSizer(2, 6, 12);
        bool first = true;
        for (const RadioGroup::Radio& radio : group.radios()) {
            // The first radio of each end opens its own group, so the start and end choices are
            // independent.
            rows->Add(new wxRadioButton(this, radio.id, "", wxDefaultPosition, wxDefaultSize,
                                        first ? wxRB_GROUP : 0),
                      0, wxALIGN_CENTER_VERTICAL);
            rows->Add(new wxStaticBitmap(this, wxID_ANY, lineEndPicture(atStart, radio.value)), 0,
                      wxALIGN_CENTER_VERTICAL);
            first = false;
        }
        group.addNoneRadio(this);
        return newGroup(wxID_ANY, caption, rows);
    };
    auto* ends = new wxBoxSizer(wxHORIZONTAL);
    ends->Add(endGroup(m_start, "Start style", true), 1, wxEXPAND | wxRIGHT, 8);
    ends->Add(endGroup(m_end, "End style", false), 1, wxEXPAND);

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(form, 0, wxEXPAND);
    content->Add(ends, 0, wxEXPAND | wxTOP, 10);
    finishLayout(content);

    exchangeDropColorButton(IDC_COLOR, &m_colorValue);
    // The style travels through the same DWORD exchange as the colour.
    exchangeDropColorButton(IDC_STYLE, &m_styleValue);
}

bool CLinePropertyDlgMgt::OnInitDialog() {
    m_colorValue = m_color;
    m_styleValue = static_cast<DWORD>(m_style);
    TolvaneDialog::OnInitDialog();
    m_widthField.setValue(m_width);
    // The spin only steps between widths 0 and 9.
    m_widthField.setSpinRange(0, 9);
    m_start.check(this, m_entity->getStartArrow());
    m_end.check(this, m_entity->getEndArrow());
    return true;
}

void CLinePropertyDlgMgt::OnOK() {
    int width = 0;
    // A width that does not read returns before anything else changes, keeping the dialog open.
    if (!m_widthField.read(width))
        return;
    updateData(true);
    m_width = width;
    m_color = m_colorValue;
    m_style = static_cast<int>(m_styleValue);
    endDialog(wxID_OK);
    m_entity->setColor(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color));
    m_entity->setPenStyle(m_style);
    m_entity->setPenWidth(m_width);
    int end = 0;
    // Each end is written only when a shown radio is on, so an end kind with no radio stays as it
    // was.
    if (m_start.getChecked(this, end))
        m_entity->setStartArrow(end);
    if (m_end.getChecked(this, end))
        m_entity->setEndArrow(end);
}
