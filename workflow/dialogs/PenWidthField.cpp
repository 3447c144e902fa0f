/*
 * Builds a right-aligned edit beside a vertical spin button for a pen width and keeps the two in
 * step, with the edit's text as the value that counts. create must run before any other method,
 * since it makes both controls. The spin arrows and the Up and Down keys in the edit all go
 * through step, which clamps to the spin range. Only read checks the value against
 * kLowest..kHighest and reports a bad entry.
 */
#include "PenWidthField.h"

#include "ControlValues.h"
#include "TolvaneDialog.h"
#include "UserInterface.h"
#include "WxText.h"

#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <algorithm>

wxSizer* PenWidthField::create(TolvaneDialog& dialog, int editId, int spinId) {
    m_edit = new wxTextCtrl(&dialog, editId, "", wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
    m_spin =
        new wxSpinButton(&dialog, spinId, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    m_spin->SetRange(kLowest, kHighest);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_edit, 0, wxALIGN_CENTER_VERTICAL);
    row->Add(m_spin, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);

    m_spin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& event) { OnSpin(event, +1); });
    m_spin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& event) { OnSpin(event, -1); });
    m_edit->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        syncSpin();
        // Skip lets other handlers of the text event still see it.
        event.Skip();
    });
    m_edit->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_UP)
            step(+1);
        else if (event.GetKeyCode() == WXK_DOWN)
            step(-1);
        else
            event.Skip();
    });
    return row;
}

// Narrows only the spin and step range; read still checks against kLowest and kHighest.
void PenWidthField::setSpinRange(int lowest, int highest) {
    m_spin->SetRange(lowest, highest);
    syncSpin();
}

void PenWidthField::setValue(int width) {
    CString text;
    text.Format("%d", width);
    // ChangeValue sends no text event, so syncSpin is called by hand.
    m_edit->ChangeValue(toWx(text));
    syncSpin();
}

void PenWidthField::step(int delta) {
    int value = 0;
    if (!controls::parseWhole(fromWx(m_edit->GetValue()), value))
        value = m_spin->GetValue();
    value = std::clamp(value + delta, m_spin->GetMin(), m_spin->GetMax());
    setValue(value);
    m_edit->SetInsertionPointEnd();
}

// The control's own step is replaced by one from the edit's number.
void PenWidthField::OnSpin(wxSpinEvent& event, int delta) {
    event.Veto();
    step(delta);
}

// The control follows the edit, so that it knows when it stands at an end.
void PenWidthField::syncSpin() {
    int value = 0;
    // Text that does not parse leaves the spin where it was.
    if (controls::parseWhole(fromWx(m_edit->GetValue()), value))
        m_spin->SetValue(std::clamp(value, m_spin->GetMin(), m_spin->GetMax()));
}

bool PenWidthField::read(int& width) const {
    int value = 0;
    CString problem;
    if (!controls::parseWhole(fromWx(m_edit->GetValue()), value))
        problem = "Please enter an integer.";
    else if (value < kLowest || value > kHighest)
        problem.Format("Please enter an integer between %d and %d.", kLowest, kHighest);
    if (problem.IsEmpty()) {
        width = value;
        return true;
    }
    ui::AfxMessageBox(problem, MB_OK | MB_ICONEXCLAMATION);
    // Focus returns to the edit with its text selected, so the user can retype it.
    m_edit->SetFocus();
    m_edit->SelectAll();
    return false;
}
