#include "CPropertyDialog.h"

#include "CDiagramEntity.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

CPropertyDialog::CPropertyDialog(wxWindow* parent) : CDiagramPropertyDlg(IDD, parent, "Properties") {
    wxFlexGridSizer* form = newForm();
    addFormRow(form, wxID_ANY, "Text (language 1):", newEdit(IDC_TEXT, 0, 30));
    addFormRow(form, wxID_ANY, "Text (language 2):", newEdit(IDC_TEXT_L2, 0, 30));
    finishApplyLayout(form);
    exchangeText(IDC_TEXT, &m_text);
    exchangeText(IDC_TEXT_L2, &m_textL2);
}

void CPropertyDialog::setValues() {
    if (CDiagramEntity* entity = getEntity()) {
        m_text = entity->getTitle();
        m_textL2 = entity->getTitleL2();
        updateData(false);
    }
}

void CPropertyDialog::OnOK() {
    updateData(true);
    if (CDiagramEntity* entity = getEntity()) {
        entity->setTitle(m_text);
        entity->setTitleL2(m_textL2);
    }
    redrawParent();
    hideToEditor();
}

void CPropertyDialog::OnCancel() {
    hideToEditor();
}
