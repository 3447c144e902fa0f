#pragma once

// "Activity graphical properties": an activity box's names in the two
// languages, its notation (a plaque or triangle, the UML activity, a BPMN
// activity type or the user's bitmap), the BPMN task type and markers, the
// trigger of an event sub-process, the colour scheme and the caption's font
// and colour. OK writes every value into the box and renames a bound item
// whose name changed; "Edit attributes and links" binds the box and opens
// its item's sheet.

#include "ItemNodeFields.h"
#include "RadioGroup.h"
#include "TolvaneDialog.h"

#include <vector>

class CActivityBox;
class EditorWindow;

class CNameAndGraphicalProperty : public TolvaneDialog {
public:
    enum ControlId {
        IDC_NAME = 1164,
        IDC_NAME_L2 = 1165,
        IDC_CUSTOM_FILE = 1059,
        IDC_GET = 1090,
        IDC_EDIT_ITEM = 1238,
        IDC_FONT = 1034,
        IDC_SIZE = 1035,
        IDC_COLOR = 1037,
        IDC_BOLD = 1062,
        IDC_LOOP = 1097,
        IDC_PARALLEL_MI = 1098,
        IDC_SEQUENTIAL_MI = 1099,
        IDC_AD_HOC = 1100,
        IDC_COMPENSATION = 1101,
        IDC_COLLAPSED = 1096,
        IDC_UML_ACTIVITY = 1102,
        IDC_CUSTOM_BMP = 1221,
        IDC_TASK = 1103,
        IDC_TRANSACTION = 1158,
        IDC_SUB_PROCESS = 1161,
        IDC_CALL_ACTIVITY = 1160,
        IDC_EVENT_SUB_PROCESS = 1159,
    };
    // A choice: its radio and the value it stands for.
    using Choice = RadioGroup::Radio;
    // The artistic radios: kind 0 or 2 and a style.
    struct ArtisticChoice {
        int id;
        int kind;
        int style;
    };
    static const std::vector<ArtisticChoice> kArtisticRadios;
    // The BPMN activity types and the UML activity by notation kind.
    static const std::vector<Choice> kKindRadios;
    static const std::vector<Choice> kColorRadios;    // by style
    static const std::vector<Choice> kTaskTypeRadios; // by task type
    static const std::vector<Choice> kTriggerRadios;  // by event trigger
    static const std::vector<int> kTriggerLabels;
    static const std::vector<int> kMarkerBoxes;
    // The sixteen notation radios, one group.
    static std::vector<int> notationRadios();

    CNameAndGraphicalProperty(CActivityBox* node, EditorWindow* editorWindow, wxWindow* parent);

    // Font, size, bold and colour from the box, the trigger, notation,
    // colour and task type radios, then the enabling rules.
    bool OnInitDialog() override;
    // The names checked (the first one by checkItemName, both as texts the
    // project can hold); then every value into the box, and a bound item
    // renamed when a name changed.
    void OnOK() override;

    // Handlers.
    void OnNotation();
    void OnTask();
    void OnLoop();
    void OnParallelMultiInstance();
    void OnSequentialMultiInstance();
    void OnCollapsed();
    void OnGet();
    void OnEditAttributesAndLinks();

    // The enabling rules: task types, markers, event triggers.
    void applyEnablingRules();

private:
    void addTooltips();

    ItemNodeFields m_fields;
    CActivityBox* m_node;
    EditorWindow* m_editorWindow;
    CString m_customBitmap;
    int m_loop = 0;
    int m_compensation = 0;
    int m_adHoc = 0;
    int m_parallelMultiInstance = 0;
    int m_sequentialMultiInstance = 0;
    int m_collapsed = 0;
    int m_bold = 0;
    DWORD m_color = 0;
};
