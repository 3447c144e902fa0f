/*
 * Maps the editor's command ids to their tooltip strings and to the node each placing command
 * builds, lays out the three toolbars, and renders the diagram picture for the clipboard. Every
 * question about an id goes through one linear lookup in the command table, so an id without a row
 * has no tooltip and places nothing. Each toolbar layout is the common button row followed by the
 * node buttons of its mode; each is built once and kept. The clipboard picture uses the site
 * export's crop and rendering, with the crop widened by a margin.
 */
#include "WorkflowEditorCommands.h"

#include "CAcceptEventAction.h"
#include "CAcceptTimeEventAction.h"
#include "CActivityBox.h"
#include "CDiagramLine.h"
#include "CEventNode.h"
#include "CExpansionRegion.h"
#include "CFinalNode.h"
#include "CFlowchartEditor.h"
#include "CFlowchartEntityBox.h"
#include "CFlowchartEntityCircle.h"
#include "CFlowchartEntityCondition.h"
#include "CFlowchartLabel.h"
#include "CHForkJoinNode.h"
#include "CInitialNode.h"
#include "CInterruptibleRegion.h"
#include "CRoleBox.h"
#include "CVForkJoinNode.h"
#include "CWF_Image.h"
#include "CWPBox.h"
#include "CWebImageDC.h"
#include "DiagramDC.h"
#include "DiagramPicture.h"
#include "SiteImageExport.h"
#include "StringTable.h"
#include "Swimlane.h"

#include <vector>

namespace {

using C = WorkflowEditorCommands;

// How a command's node is built.
enum class Node {
    // With none the command builds no node, and createNode returns null for it.
    none,
    activity,            // CActivityBox over the project, its parent the edited item
    gateway,             // CFlowchartEntityCondition
    label,               // CFlowchartLabel
    rectangle,           // CFlowchartEntityBox
    ellipse,             // CFlowchartEntityCircle
    line,                // CDiagramLine
    role,                // CRoleBox over the project
    workProduct,         // CWPBox over the project
    swimlane,            // Swimlane over the project
    event,               // CEventNode
    initial,             // CInitialNode
    final,               // CFinalNode
    acceptEvent,         // CAcceptEventAction
    timeEvent,           // CAcceptTimeEventAction
    verticalBar,         // CVForkJoinNode
    horizontalBar,       // CHForkJoinNode
    interruptibleRegion, // CInterruptibleRegion
    expansionRegion,     // CExpansionRegion
    image,               // CWF_Image
};

// There is one row per command id; lookups scan the rows in order, so a repeated id would be
// answered by its first row.
struct Command {
    UINT id;
    UINT tooltip; // string id, 0: none
    Node node;
    const char* title; // the new node's title, null: the class's own
    // A row without owned gives a node whose owner is null.
    bool owned;        // the node belongs to the edited item
};

// The placing commands of the toolbars are owned; the test commands, with tooltip 0, build the
// same kinds of node without an owner.
const Command kCommands[] = {
    {C::ID_SAVE, 33134, Node::none, nullptr, false},
    {C::ID_CUT, 33135, Node::none, nullptr, false},
    {C::ID_COPY, 33136, Node::none, nullptr, false},
    {C::ID_PASTE, 33137, Node::none, nullptr, false},
    {C::ID_UNDO, 33138, Node::none, nullptr, false},
    {C::ID_COPY_PICTURE, 33172, Node::none, nullptr, false},
    {C::ID_DIAGRAM_SIZE, 33139, Node::none, nullptr, false},
    {C::ID_LANGUAGE, 33170, Node::none, nullptr, false},
    {C::ID_DOUBLE_CLICK_MODE, 33173, Node::none, nullptr, false},
    {C::ID_GRID, 33171, Node::none, nullptr, false},
    {C::ID_ITEM_PROPERTIES, 33160, Node::none, nullptr, false},
    {C::ID_GRAPHICAL_PROPERTIES, 33161, Node::none, nullptr, false},
    {C::ID_LINK, 33147, Node::none, nullptr, false},
    {C::ID_ADD_ACTIVITY, 33140, Node::activity, "Activity name", true},
    {C::ID_ADD_EVENT, 33142, Node::event, nullptr, true},
    {C::ID_ADD_GATEWAY, 33141, Node::gateway, nullptr, true},
    {C::ID_ADD_VERTICAL_BAR, 33145, Node::verticalBar, nullptr, true},
    {C::ID_ADD_HORIZONTAL_BAR, 33146, Node::horizontalBar, nullptr, true},
    {C::ID_ADD_LABEL, 33153, Node::label, nullptr, true},
    {C::ID_ADD_INTERRUPTIBLE_REGION, 33148, Node::interruptibleRegion, nullptr, true},
    {C::ID_ADD_ACCEPT_EVENT, 33149, Node::acceptEvent, nullptr, true},
    {C::ID_ADD_ACCEPT_TIME_EVENT, 33150, Node::timeEvent, nullptr, true},
    {C::ID_ADD_EXPANSION_REGION, 33151, Node::expansionRegion, nullptr, true},
    {C::ID_ADD_SWIMLANE, 33152, Node::swimlane, nullptr, true},
    {C::ID_ADD_RECTANGLE, 33154, Node::rectangle, nullptr, true},
    {C::ID_ADD_ELLIPSE, 33155, Node::ellipse, nullptr, true},
    {C::ID_ADD_ROLE, 33156, Node::role, "Role name", true},
    {C::ID_ADD_WORK_PRODUCT, 33157, Node::workProduct, "Work product name", true},
    {C::ID_ADD_LINE, 33158, Node::line, nullptr, true},
    {C::ID_ADD_IMAGE, 33070, Node::image, nullptr, true},
    // The final and flow final buttons of old toolbars have tooltips but no command.
    {32791, 33143, Node::none, nullptr, false},
    {32812, 33144, Node::none, nullptr, false},
    {C::ID_TEST_ACTIVITY, 0, Node::activity, "test", false},
    {C::ID_TEST_LABEL, 0, Node::label, nullptr, false},
    {C::ID_TEST_INITIAL_NODE, 0, Node::initial, nullptr, false},
    {C::ID_TEST_FINAL_NODE, 0, Node::final, nullptr, false},
    {C::ID_TEST_VERTICAL_BAR, 0, Node::verticalBar, nullptr, false},
    {C::ID_TEST_HORIZONTAL_BAR, 0, Node::horizontalBar, nullptr, false},
    {C::ID_TEST_DECISION, 0, Node::gateway, nullptr, false},
};

// Linear search, first match; null for an id without a row.
const Command* findCommand(UINT id) {
    for (const Command& command : kCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

// S marks a separator position in the layouts.
constexpr UINT S = C::kSeparator;

// The buttons every toolbar starts with: save, editing, the paper and the
// switches, the properties.
const UINT kCommonButtons[] = {C::ID_SAVE,
                               S,
                               C::ID_CUT,
                               C::ID_COPY,
                               C::ID_PASTE,
                               C::ID_COPY_PICTURE,
                               C::ID_UNDO,
                               S,
                               C::ID_DIAGRAM_SIZE,
                               C::ID_LANGUAGE,
                               C::ID_DOUBLE_CLICK_MODE,
                               C::ID_GRID,
                               S,
                               C::ID_ITEM_PROPERTIES,
                               C::ID_GRAPHICAL_PROPERTIES,
                               S};

// The nodes each toolbar adds after them.
const UINT kWorkflowNodes[] = {C::ID_ADD_ACTIVITY,
                               C::ID_ADD_GATEWAY,
                               C::ID_ADD_EVENT,
                               C::ID_ADD_SWIMLANE,
                               C::ID_ADD_WORK_PRODUCT,
                               C::ID_ADD_INTERRUPTIBLE_REGION,
                               C::ID_ADD_LABEL,
                               S,
                               C::ID_LINK,
                               S,
                               C::ID_ADD_VERTICAL_BAR,
                               C::ID_ADD_HORIZONTAL_BAR,
                               C::ID_ADD_EXPANSION_REGION,
                               S,
                               C::ID_ADD_RECTANGLE,
                               C::ID_ADD_ELLIPSE,
                               C::ID_ADD_LINE,
                               C::ID_ADD_IMAGE,
                               S,
                               C::ID_ADD_ROLE};
// Unlike the other two rows, the work-product map row has no link button.
const UINT kWorkProductMapNodes[] = {C::ID_ADD_WORK_PRODUCT, S,
                                     C::ID_ADD_ROLE,         S,
                                     C::ID_ADD_LABEL,        C::ID_ADD_RECTANGLE,
                                     C::ID_ADD_ELLIPSE,      C::ID_ADD_LINE,
                                     C::ID_ADD_IMAGE};
const UINT kRoleMapNodes[] = {C::ID_LINK,
                              S,
                              C::ID_ADD_ROLE,
                              S,
                              C::ID_ADD_WORK_PRODUCT,
                              S,
                              C::ID_ADD_LABEL,
                              C::ID_ADD_RECTANGLE,
                              C::ID_ADD_ELLIPSE,
                              C::ID_ADD_LINE,
                              C::ID_ADD_IMAGE};

// A layout is the common row followed by the mode's nodes: the work-product map gives 16 common
// entries and then 9, 25 in all.
std::vector<UINT> layoutOf(std::span<const UINT> nodes) {
    std::vector<UINT> layout(std::begin(kCommonButtons), std::end(kCommonButtons));
    layout.insert(layout.end(), nodes.begin(), nodes.end());
    return layout;
}

} // namespace

WorkflowEditorCommands::Mode WorkflowEditorCommands::modeForItemClass(int classKind) {
    Mode mode;
    // Class kind 17 sets wpMap and 16 sets roles; any other kind leaves both false, the workflow
    // mode.
    mode.wpMap = classKind == 17;
    mode.roles = classKind == 16;
    return mode;
}

int WorkflowEditorCommands::toolbarOf(BOOL wpMap, BOOL roles, BOOL /*banner*/) {
    // wpMap is checked first, so with both flags set the work-product map toolbar wins; the banner
    // flag plays no part, so a banner gets the workflow toolbar.
    if (wpMap)
        return kWorkProductMapToolbar;
    if (roles)
        return kRoleMapToolbar;
    return kWorkflowToolbar;
}

std::span<const UINT> WorkflowEditorCommands::toolbarLayout(int toolbar) {
    // These function-local statics are built on the first call only; the returned spans view them
    // and stay valid after it.
    static const std::vector<UINT> workflow = layoutOf(kWorkflowNodes);
    static const std::vector<UINT> workProductMap = layoutOf(kWorkProductMapNodes);
    static const std::vector<UINT> roleMap = layoutOf(kRoleMapNodes);
    switch (toolbar) {
    case kWorkProductMapToolbar:
        return workProductMap;
    case kRoleMapToolbar:
        return roleMap;
    case kWorkflowToolbar:
        return workflow;
    default:
        // An unknown toolbar number gives an empty layout.
        return {};
    }
}

bool WorkflowEditorCommands::isCheckButton(UINT id) {
    // Only the language, double-click mode and grid buttons toggle.
    return id == ID_LANGUAGE || id == ID_DOUBLE_CLICK_MODE || id == ID_GRID;
}

UINT WorkflowEditorCommands::tooltipStringOf(UINT id) {
    const Command* command = findCommand(id);
    // 0 for an id without a row and for the rows without a tooltip, such as the test commands.
    return command ? command->tooltip : 0;
}

CString WorkflowEditorCommands::tooltipText(UINT id) {
    const UINT text = tooltipStringOf(id);
    // Without a string id the text is empty; nothing is loaded for 0.
    return text ? loadString(text) : CString();
}

bool WorkflowEditorCommands::placesNode(UINT id) {
    const Command* command = findCommand(id);
    // True for the placing and test commands; false for the toolbar actions, the two old ids and
    // unknown ids.
    return command && command->node != Node::none;
}

std::unique_ptr<CDiagramEntity> WorkflowEditorCommands::createNode(UINT id, Project* project, Item* item) {
    const Command* command = findCommand(id);
    if (!command)
        return nullptr;
    // Unowned rows, the test commands, give a node without an owner.
    Item* owner = command->owned ? item : nullptr;
    std::unique_ptr<CDiagramEntity> node;
    switch (command->node) {
    case Node::none:
        return nullptr;
    case Node::activity:
        // The activity box always gets item as its parent item, whether or not the row is owned;
        // owned only decides setOwner below.
        node = std::make_unique<CActivityBox>(project, item);
        break;
    case Node::gateway:
        node = std::make_unique<CFlowchartEntityCondition>();
        break;
    case Node::label:
        node = std::make_unique<CFlowchartLabel>();
        break;
    case Node::rectangle:
        node = std::make_unique<CFlowchartEntityBox>();
        break;
    case Node::ellipse:
        node = std::make_unique<CFlowchartEntityCircle>();
        break;
    case Node::line:
        node = std::make_unique<CDiagramLine>();
        break;
    case Node::role:
        node = std::make_unique<CRoleBox>(project);
        break;
    case Node::workProduct:
        node = std::make_unique<CWPBox>(project);
        break;
    case Node::swimlane:
        node = std::make_unique<Swimlane>(project);
        break;
    case Node::event:
        node = std::make_unique<CEventNode>();
        break;
    case Node::initial:
        node = std::make_unique<CInitialNode>();
        break;
    case Node::final:
        node = std::make_unique<CFinalNode>();
        break;
    case Node::acceptEvent:
        node = std::make_unique<CAcceptEventAction>();
        break;
    case Node::timeEvent:
        node = std::make_unique<CAcceptTimeEventAction>();
        break;
    case Node::verticalBar:
        node = std::make_unique<CVForkJoinNode>();
        break;
    case Node::horizontalBar:
        node = std::make_unique<CHForkJoinNode>();
        break;
    case Node::interruptibleRegion:
        node = std::make_unique<CInterruptibleRegion>();
        break;
    case Node::expansionRegion:
        node = std::make_unique<CExpansionRegion>();
        break;
    case Node::image:
        node = std::make_unique<CWF_Image>();
        break;
    }
    // The title is set only where the row gives one: ID_ADD_ROLE builds a CRoleBox over the
    // project titled "Role name" and owned by the edited item, while ID_TEST_ACTIVITY builds an
    // activity titled "test" with no owner.
    if (command->title)
        node->setTitle(command->title);
    node->setOwner(owner);
    return node;
}

BOOL WorkflowEditorCommands::renderClipboardPicture(CFlowchartEditor& editor, CWebImageDC& picture) {
    SiteImageExport exporter(editor);
    SiteImageExport::Crop area;
    {
        // The crop is measured with a painter over an empty picture, since fonts measure without a
        // target; the block ends that painter before the real rendering.
        DiagramPicture none;
        DiagramDC measuring(none);
        area = exporter.crop(measuring);
    }
    if (!area.empty) {
        // The crop grows by 10 units on every side: (40, 30) of 200 by 100 becomes (30, 20) of 220
        // by 120. An empty crop is left as it is.
        constexpr int kMargin = 10;
        area.left -= kMargin;
        area.top -= kMargin;
        area.size.cx += 2 * kMargin;
        area.size.cy += 2 * kMargin;
    }
    // The picture is drawn in the editor's current language only.
    return exporter.render(picture, area, editor.getLanguage());
}
