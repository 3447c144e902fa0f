#pragma once

// "Properties": the titles of a flowchart entity in the two content
// languages, for entities without a dialog of their own. Modeless: made once
// per entity, then shown and hidden; each show takes the entity's titles,
// "Apply" gives them back, redraws the editor and hides the dialog.

#include "CDiagramPropertyDlg.h"

class CPropertyDialog : public CDiagramPropertyDlg {
public:
    enum { IDD = 136, IDC_TEXT = 1006, IDC_TEXT_L2 = 1007 };

    explicit CPropertyDialog(wxWindow* parent);

    void setValues() override;
    // "Apply".
    void OnOK() override;
    // Escape: hidden without applying.
    void OnCancel() override;

    CString m_text;
    CString m_textL2;
};
