/*
 * Shows an interruptible region's style as two radios that a RadioGroup maps to style values;
 * OnInitDialog checks the region's style and OnOK writes the checked one back.
 */
#include "CBPMNGroupDlgMgt.h"

#include "CInterruptibleRegion.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

CBPMNGroupDlgMgt::CBPMNGroupDlgMgt(CInterruptibleRegion* region, wxWindow* parent)
    : TolvaneDialog(parent, "Properties", wxDEFAULT_DIALOG_STYLE), m_region(region),
      m_styles({{IDC_BPMN_GROUP, CInterruptibleRegion::kBpmnGroup},
                {IDC_UML_REGION, CInterruptibleRegion::kUmlRegion}}) {
    auto* radios = new wxBoxSizer(wxVERTICAL);
    radios->Add(
        new wxRadioButton(this, IDC_BPMN_GROUP, "BPMN group", wxDefaultPosition, wxDefaultSize, wxRB_GROUP));
    radios->Add(new wxRadioButton(this, IDC_UML_REGION, "UML interruptible region"), 0, wxTOP, 6);
    // Made after both radios, so it joins the group they start.
    m_styles.addNoneRadio(this);
    finishApplyLayout(radios);
}

bool CBPMNGroupDlgMgt::OnInitDialog() {
    TolvaneDialog::OnInitDialog();
    m_styles.check(this, m_region->getStyle());
    return true;
}

void CBPMNGroupDlgMgt::OnOK() {
    endDialog(wxID_OK);
    int style = 0;
    // getChecked fails while only the hidden none radio is on, so a style that neither radio
    // stands for is kept.
    if (m_styles.getChecked(this, style))
        m_region->setStyle(style);
}
