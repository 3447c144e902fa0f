#pragma once

// "Link properties": the labels of a link in both languages, whether to flip
// it, the kind of connecting object it stands for (only the kinds its two
// entity types allow), its routing, where its label sits and the label's
// font and colour. The dialog never touches the link: the editor copies the
// values back after OK. A link never confirmed can only be left with OK.

#include "LinkProperties.h"
#include "TolvaneDialog.h"

#include <vector>

class CFODropColorButton;
class wxComboBox;

class CFlowchartLinkPropertiesDialog : public TolvaneDialog {
public:
    enum ControlId {
        IDC_LABEL = 1000,
        IDC_LABEL_L2 = 1001,
        IDC_FLIP = 1047,
        IDC_SEGMENT = 1049,
        IDC_TOP_BOTTOM = 1050,
        IDC_LEFT_RIGHT = 1051,
        IDC_FONT = 1034,
        IDC_SIZE = 1035,
        IDC_COLOR = 1037,
        IDC_BOLD = 1062,
    };
    // The routing radios by mode 0-6.
    static const std::vector<int> kRoutingRadios;

    CFlowchartLinkPropertiesDialog(const LinkProperties& properties, wxWindow* parent);

    // Routing radio, kinds allowed between the two types, segment list,
    // label place, font and size lists; Cancel off for a new link.
    bool OnInitDialog() override;
    // Routing, kind, segment, label place, size from the controls; labels
    // and font name as stored (a text the records cannot hold is refused
    // and the dialog stays open).
    void OnOK() override;
    // Nothing for a link never confirmed: it is left with OK only.
    void OnCancel() override;
    // A routing radio: the segment list holds as many entries as the mode
    // has segments, keeping the chosen one while it is there, else "1".
    void OnRouting(int radioId);

    // The values, the user's after OK.
    LinkProperties m_properties;

private:
    void fillSegments(int count, const CString& chosen);

    DWORD m_color = 0;
};
