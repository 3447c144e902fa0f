#pragma once

// The style of an interruptible region: "BPMN group" (dash-dot) or "UML
// interruptible region" (dotted). Modal, with one button, "Apply" (the OK
// id); Escape and the close box give up. A style that neither radio stands
// for shows none on and is kept.

#include "RadioGroup.h"
#include "TolvaneDialog.h"

class CInterruptibleRegion;

class CBPMNGroupDlgMgt : public TolvaneDialog {
public:
    enum { IDD = 25856, IDC_BPMN_GROUP = 1236, IDC_UML_REGION = 1237 };

    CBPMNGroupDlgMgt(CInterruptibleRegion* region, wxWindow* parent);

    // The radio of the region's style.
    bool OnInitDialog() override;
    // Ends with OK; the checked radio's style into the region.
    void OnOK() override;

private:
    CInterruptibleRegion* m_region;
    RadioGroup m_styles;
};
