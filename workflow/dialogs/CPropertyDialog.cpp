/*
 * Shows and applies the two titles of the dialog's entity. setValues copies them into the edits.
 * OnOK checks both, writes them back, reports the change and hides the dialog, while OnCancel only
 * hides it.
 */
#include "CPropertyDialog.h"

#include "CDiagramEntity.h"
#include "PropertyDialogControls.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

CPropertyDialog::CPropertyDialog(wxWindow* parent) : CDiagramPropertyDlg(IDD, parent, "Properties") {
    wxFlexGridSizer* form = newForm();
    addFormRow(form, wxID_ANY, "Text (language 1):", newEdit(IDC_TEXT, 0, 30));
    addFormRow(form, wxID_ANY, "Text (language 2):", newEdit(IDC_TEXT_L2, 0, 30));
    finishApplyLayout(form);
}

void CPropertyDialog::setValues() {
    // With no entity, the edits keep whatever text they had.
    if (CDiagramEntity* entity = getEntity()) {
        m_text = entity->getTitle();
        m_textL2 = entity->getTitleL2();
        setText(IDC_TEXT, m_text);
        setText(IDC_TEXT_L2, m_textL2);
    }
}

void CPropertyDialog::OnOK() {
    // Text a record cannot hold is told and the dialog stays as it is.
    CString text;
    CString textL2;
    // If either text fails readStoredText, the method returns before the members or the entity
    // change.
    if (!propertycontrols::readStoredText(this, IDC_TEXT, "Text (language 1)", text) ||
        !propertycontrols::readStoredText(this, IDC_TEXT_L2, "Text (language 2)", textL2))
        return;
    m_text = text;
    m_textL2 = textL2;
    if (CDiagramEntity* entity = getEntity()) {
        entity->setTitle(m_text);
        entity->setTitleL2(m_textL2);
    }
    entityChanged();
    hideToEditor();
}

void CPropertyDialog::OnCancel() {
    hideToEditor();
}
