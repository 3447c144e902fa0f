/*
 * Asks for a diagram's width and height. The validators let only digits be typed. OnInitDialog
 * shows the current members, and OnOK stores both values only after each passes its range check.
 */
#include "CDiagramSizeMgt.h"

#include "ControlValues.h"
#include "UserInterface.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

CDiagramSizeMgt::CDiagramSizeMgt(wxWindow* parent) : TolvaneDialog(parent, "Diagram size") {
    wxFlexGridSizer* form = newForm();
    const wxTextValidator digits(wxFILTER_DIGITS);
    wxTextCtrl* width = newEdit(IDC_EDIT_WIDTH, 0, 8);
    width->SetValidator(digits);
    wxTextCtrl* height = newEdit(IDC_EDIT_HEIGHT, 0, 8);
    height->SetValidator(digits);
    addFormRow(form, wxID_ANY, "Width", width);
    addFormRow(form, wxID_ANY, "Height", height);
    finishLayout(form);
}

bool CDiagramSizeMgt::OnInitDialog() {
    TolvaneDialog::OnInitDialog();
    CString text;
    text.Format("%d", m_width);
    setText(IDC_EDIT_WIDTH, text);
    text.Format("%d", m_height);
    setText(IDC_EDIT_HEIGHT, text);
    return true;
}

void CDiagramSizeMgt::OnOK() {
    struct Field {
        int id;
        int maximum;
        int* member;
    };
    // Height is checked before width, so when both are wrong the height field is reported and
    // focused first.
    const Field fields[] = {{IDC_EDIT_HEIGHT, kMaximumHeight, &m_height},
                            {IDC_EDIT_WIDTH, kMaximumWidth, &m_width}};
    int values[2] = {0, 0};
    // Both values are parsed into locals first. A refused OK leaves m_width and m_height as they
    // were.
    for (int i = 0; i < 2; ++i) {
        const Field& field = fields[i];
        if (controls::parseWhole(getText(field.id), values[i]) && values[i] >= kMinimum &&
            values[i] <= field.maximum)
            continue;
        CString message;
        message.Format("Please enter an integer between %d and %d.", kMinimum, field.maximum);
        ui::AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        if (auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(field.id))) {
            edit->SetFocus();
            edit->SelectAll();
        }
        // Returns without closing, so the user can correct the selected field.
        return;
    }
    m_height = values[0];
    m_width = values[1];
    TolvaneDialog::OnOK();
}
