#pragma once

// The commands of the diagram editor dialog as data: the three toolbars
// (the work-product map's, the role map's, and the one of workflows and the
// banner) with their buttons in order, each command's tooltip from the
// string table, the nodes the commands place, and the picture of the
// diagram that goes on the clipboard. The dialog (workflow/editor) shows
// and sends them; everything here runs without a display.
//
// A command that places a node builds it here, each with its own class's
// constructor and so with that class's defaults: never through the entity
// factory by keyword, which reads some older keywords as event nodes and
// takes a record's missing fields as 0 and empty texts.

#include "CString.h"
#include "WinTypes.h"

#include <memory>
#include <span>

class CDiagramEntity;
class CFlowchartEditor;
class CWebImageDC;
class Item;
class Project;

class WorkflowEditorCommands {
public:
    // Toolbar commands.
    static constexpr UINT ID_SAVE = 1034;
    static constexpr UINT ID_CUT = 32799;
    static constexpr UINT ID_COPY = 32800;
    static constexpr UINT ID_PASTE = 32807;
    static constexpr UINT ID_UNDO = 32795;
    static constexpr UINT ID_COPY_PICTURE = 32830;
    static constexpr UINT ID_DIAGRAM_SIZE = 32796;
    static constexpr UINT ID_LANGUAGE = 1168;
    static constexpr UINT ID_DOUBLE_CLICK_MODE = 32833;
    static constexpr UINT ID_GRID = 32827;
    static constexpr UINT ID_ITEM_PROPERTIES = 32823;
    static constexpr UINT ID_GRAPHICAL_PROPERTIES = 32822;
    static constexpr UINT ID_LINK = 1029;
    static constexpr UINT ID_ADD_ACTIVITY = 32788;
    static constexpr UINT ID_ADD_EVENT = 32789;
    static constexpr UINT ID_ADD_GATEWAY = 32790;
    static constexpr UINT ID_ADD_VERTICAL_BAR = 32792;
    static constexpr UINT ID_ADD_HORIZONTAL_BAR = 32793;
    static constexpr UINT ID_ADD_LABEL = 32794;
    static constexpr UINT ID_ADD_INTERRUPTIBLE_REGION = 32808;
    static constexpr UINT ID_ADD_ACCEPT_EVENT = 32809;
    static constexpr UINT ID_ADD_ACCEPT_TIME_EVENT = 32810;
    static constexpr UINT ID_ADD_EXPANSION_REGION = 32811;
    static constexpr UINT ID_ADD_SWIMLANE = 32813;
    static constexpr UINT ID_ADD_RECTANGLE = 32814;
    static constexpr UINT ID_ADD_ELLIPSE = 32816;
    static constexpr UINT ID_ADD_ROLE = 32818;
    static constexpr UINT ID_ADD_WORK_PRODUCT = 32819;
    static constexpr UINT ID_ADD_LINE = 32821;
    static constexpr UINT ID_ADD_IMAGE = 32838;
    // Commands of the dialog that no button sends; the nodes they place get
    // no owner item.
    static constexpr UINT ID_TEST_ACTIVITY = 1002;
    static constexpr UINT ID_TEST_LABEL = 1003;
    static constexpr UINT ID_TEST_INITIAL_NODE = 1004;
    static constexpr UINT ID_TEST_FINAL_NODE = 1005;
    static constexpr UINT ID_TEST_SAVE = 1006;
    static constexpr UINT ID_TEST_RELOAD = 1007;
    static constexpr UINT ID_TEST_DIAGRAM_SIZE = 1008;
    static constexpr UINT ID_TEST_VERTICAL_BAR = 1009;
    static constexpr UINT ID_TEST_HORIZONTAL_BAR = 1010;
    static constexpr UINT ID_TEST_DECISION = 1011;

    // The toolbars, by resource id.
    static constexpr int kWorkflowToolbar = 235;
    static constexpr int kWorkProductMapToolbar = 147;
    static constexpr int kRoleMapToolbar = 154;
    // A place between two groups of buttons in a layout.
    static constexpr UINT kSeparator = 0;

    // "Diagram has not been saved. Do you want to save it?"
    static constexpr UINT kSavePrompt = 33028;
    // "The diagram could not be copied to the clipboard (%s)."
    static constexpr UINT kNotCopied = 33575;

    // The mode a diagram of an item opens in: a work product overview's is a
    // work-product map, a role group's a role map, any other a workflow.
    struct Mode {
        BOOL wpMap = FALSE;
        BOOL roles = FALSE;
        BOOL banner = FALSE;
    };
    static Mode modeForItemClass(int classKind);

    // The toolbar of a mode (work-product map before role map) and its
    // buttons in order, kSeparator between the groups.
    static int toolbarOf(BOOL wpMap, BOOL roles, BOOL banner);
    static std::span<const UINT> toolbarLayout(int toolbar);
    // The buttons that stay pressed or raised: language, double click, grid.
    static bool isCheckButton(UINT id);

    // The string-table id of a command's tooltip, 0 for an id without one;
    // its text, empty for such an id.
    static UINT tooltipStringOf(UINT id);
    static CString tooltipText(UINT id);

    // Whether the command places a node.
    static bool placesNode(UINT id);
    // The new node of a placing command over the project and the edited
    // item, titled as the command wants; the toolbar's nodes belong to the
    // edited item. Null for another command.
    static std::unique_ptr<CDiagramEntity> createNode(UINT id, Project* project, Item* item);

    // The picture of the diagram for the clipboard: drawn as the site's
    // picture is (zoom 1, its crop, the links' heads and labels, no
    // selection markers) in the editor's display language, with a margin of
    // 10 units of paper around it. FALSE when it could not be drawn.
    static BOOL renderClipboardPicture(CFlowchartEditor& editor, CWebImageDC& picture);
};
