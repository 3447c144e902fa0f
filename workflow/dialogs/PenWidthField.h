#pragma once

// The pen width of the box and line dialogs: an edit with its up-down
// control beside it. The arrows (on the control, or Up and Down in the
// edit) step the number in the edit within the control's range, which is
// narrower than what the dialog accepts: they stop at 9 while 10 typed by
// hand goes through. Reading checks the typed text: not a whole number, or
// one outside 0-10, is told with the usual message and the edit gets the
// focus again.

#include "CString.h"

class TolvaneDialog;
class wxSizer;
class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;

class PenWidthField {
public:
    static constexpr int kLowest = 0;
    static constexpr int kHighest = 10;

    // Makes the edit and its up-down control in the dialog, at this point
    // of its order of controls; answers their row for the dialog's layout.
    wxSizer* create(TolvaneDialog& dialog, int editId, int spinId);

    // The arrows' range (the dialog's opening sets it).
    void setSpinRange(int lowest, int highest);
    void setValue(int width);
    // One step of the arrows: up (+1) or down (-1) from the number in the
    // edit, held in the arrows' range.
    void step(int delta);
    // The typed width; false after telling the user what is wrong.
    bool read(int& width) const;

private:
    void OnSpin(wxSpinEvent& event, int delta);
    void syncSpin();

    wxTextCtrl* m_edit = nullptr;
    wxSpinButton* m_spin = nullptr;
};
