#pragma once

// "Pool / lane / swimlane graphical properties": a swimlane's texts in the
// two languages, its font and text colour, whether it is a UML swimlane, a
// BPMN pool or a BPMN lane, its orientation, the multi-instance marker of a
// pool, and the body and header fills. OK writes every value into the lane
// and hands changed texts to a bound role item; "Edit attributes and links"
// binds the lane and opens its item's sheet at once.

#include "ItemNodeFields.h"
#include "RadioGroup.h"
#include "TolvaneDialog.h"

class EditorWindow;
class Swimlane;

class SwimlaneDlg : public TolvaneDialog {
public:
    enum ControlId {
        IDC_TEXT = 1006,
        IDC_TEXT_L2 = 1007,
        IDC_FONT = 1034,
        IDC_SIZE = 1035,
        IDC_COLOR = 1037,
        IDC_BOLD = 1062,
        IDC_BODY_COLOR = 1014,
        IDC_HEADER_COLOR = 1015,
        IDC_UML_SWIMLANE = 1152,
        IDC_POOL = 1153,
        IDC_LANE = 1158,
        IDC_VERTICAL = 1155,
        IDC_HORIZONTAL = 1154,
        IDC_MULTI_INSTANCE = 1156,
        IDC_MULTI_INSTANCE_PICTURE = 1119,
        IDC_PARTICIPANT = 1157,
        IDC_EDIT_ITEM = 1238,
    };
    // The kind radios by lane kind, the orientation radios by orientation.
    static const std::vector<RadioGroup::Radio> kKindRadios;
    static const std::vector<RadioGroup::Radio> kOrientationRadios;

    SwimlaneDlg(Swimlane* lane, EditorWindow* editorWindow, wxWindow* parent);

    // The texts and the orientation from the lane; the lane's
    // editGraphicalProperties calls it before running the dialog.
    virtual void loadFromSwimlane();
    // The lists, the kind radio (none for another kind), the orientation
    // radio, the multi-instance rule.
    bool OnInitDialog() override;
    // The texts as the project holds them (a bound lane's first text, which
    // renames its role, checked by checkItemName); then every value into
    // the lane, a bound item given the texts that changed.
    void OnOK() override;
    // "UML Swimlane" and "BPMN lane": the rule, then no multi-instance.
    void OnSwimlaneOrLane();
    // "BPMN pool": the rule.
    void OnPool();
    void OnEditAttributesAndLinks();
    // "Multi Instance" and "Participant" enabled exactly when "BPMN pool" is checked.
    void updateMultiInstance();

private:
    ItemNodeFields m_fields;
    RadioGroup m_kinds;
    Swimlane* m_lane;
    EditorWindow* m_editorWindow;
    int m_orientation = 0;
    int m_bold = 0;
    int m_multiInstance = 0;
    DWORD m_textColor = 0;
    DWORD m_bodyColor = 0;
    DWORD m_headerColor = 0;
};
