#include "WorkflowEditorCommands.h"

#include "CActivityBox.h"
#include "CFlowchartEditor.h"
#include "CFlowchartEntityBox.h"
#include "CFlowchartEntityContainer.h"
#include "CRoleBox.h"
#include "CWPBox.h"
#include "CWebImageDC.h"
#include "DiagramEntityFactory.h"
#include "DiagramPicture.h"
#include "EmbeddedFiles.h"
#include "PngFile.h"
#include "Swimlane.h"
#include "WorkflowProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using C = WorkflowEditorCommands;

struct ModeCase {
    int classKind;
    int toolbar;
};
const ModeCase kModes[] = {
    {17, C::kWorkProductMapToolbar}, // work product overview
    {16, C::kRoleMapToolbar},        // role group
    {9, C::kWorkflowToolbar},        // workflow
    {4, C::kWorkflowToolbar},        // activity
    {5, C::kWorkflowToolbar},        // macro-activity
    {6, C::kWorkflowToolbar},        // phase
};

TEST(WorkflowEditorCommandsTest, AnItemsClassChoosesTheModeAndItsToolbar) {
    for (const ModeCase& c : kModes) {
        const C::Mode mode = C::modeForItemClass(c.classKind);
        EXPECT_FALSE(mode.banner) << "class " << c.classKind;
        EXPECT_EQ(C::toolbarOf(mode.wpMap, mode.roles, mode.banner), c.toolbar) << "class " << c.classKind;
    }
    // The banner draws with the workflow's buttons; a work-product map goes
    // before a role map.
    EXPECT_EQ(C::toolbarOf(FALSE, FALSE, TRUE), C::kWorkflowToolbar);
    EXPECT_EQ(C::toolbarOf(TRUE, TRUE, FALSE), C::kWorkProductMapToolbar);
    EXPECT_TRUE(C::toolbarLayout(999).empty());
}

// What a user sees of each button: a tooltip and a 16 x 16 picture.
TEST(WorkflowEditorCommandsTest, EveryButtonHasItsTooltipPictureAndCommand) {
    for (const int toolbar : {C::kWorkflowToolbar, C::kWorkProductMapToolbar, C::kRoleMapToolbar}) {
        std::set<UINT> seen;
        for (const UINT id : C::toolbarLayout(toolbar)) {
            if (id == C::kSeparator)
                continue;
            EXPECT_TRUE(seen.insert(id).second) << "button " << id << " twice on toolbar " << toolbar;
            EXPECT_FALSE(C::tooltipText(id).IsEmpty()) << "button " << id;
            const auto picture = embeddedFile("tool" + std::to_string(id) + ".png");
            ASSERT_FALSE(picture.empty()) << "no picture for button " << id;
            const DecodedPng decoded = decodePng(std::string(picture.begin(), picture.end()));
            EXPECT_EQ(decoded.width, 16) << "button " << id;
            EXPECT_EQ(decoded.height, 16) << "button " << id;
        }
        // Every toolbar saves, edits and switches; only the workflow's has the bars.
        for (const UINT common :
             {C::ID_SAVE, C::ID_CUT, C::ID_COPY, C::ID_PASTE, C::ID_UNDO, C::ID_COPY_PICTURE,
              C::ID_DIAGRAM_SIZE, C::ID_LANGUAGE, C::ID_DOUBLE_CLICK_MODE, C::ID_GRID, C::ID_ITEM_PROPERTIES,
              C::ID_GRAPHICAL_PROPERTIES, C::ID_ADD_ROLE, C::ID_ADD_WORK_PRODUCT, C::ID_ADD_LABEL})
            EXPECT_TRUE(seen.count(common)) << "toolbar " << toolbar << " lacks " << common;
        EXPECT_EQ(seen.count(C::ID_ADD_VERTICAL_BAR), toolbar == C::kWorkflowToolbar ? 1u : 0u);
        EXPECT_EQ(seen.count(C::ID_LINK), toolbar == C::kWorkProductMapToolbar ? 0u : 1u);
    }
}

struct TooltipCase {
    UINT id;
    const char* text;
};
const TooltipCase kTooltips[] = {
    {C::ID_SAVE, "Save"},
    {C::ID_GRID, "Toogle grid"},
    {C::ID_COPY_PICTURE, "Copy schema to clipboard so that you can paste it in another application"},
    {C::ID_ADD_IMAGE, "Add an image"},
    {32791, "Add a final node"},
    // Commands without a tooltip, and ids of nothing: empty, never the id's own string.
    {C::ID_TEST_ACTIVITY, ""},
    {33134, ""},
    {0, ""},
    {65535, ""},
};

TEST(WorkflowEditorCommandsTest, TooltipsComeFromTheStringTableAndAreEmptyForOtherIds) {
    for (const TooltipCase& c : kTooltips)
        EXPECT_EQ(C::tooltipText(c.id).str(), c.text) << "id " << c.id;
}

struct NodeCase {
    UINT id;
    const char* type;
    const char* title; // null: the class's own
    bool owned;
};
const NodeCase kBuiltNodes[] = {
    {C::ID_ADD_ACTIVITY, "Activity", "Activity name", true},
    {C::ID_ADD_GATEWAY, "flowchart_condition", nullptr, true},
    {C::ID_ADD_LABEL, "flowchart_label", nullptr, true},
    {C::ID_ADD_RECTANGLE, "flowchart_box", nullptr, true},
    {C::ID_ADD_ELLIPSE, "flowchart_circle", nullptr, true},
    {C::ID_ADD_LINE, "line", nullptr, true},
    {C::ID_ADD_SWIMLANE, "swimlane", nullptr, true},
    {C::ID_ADD_ROLE, "role", "Role name", true},
    {C::ID_ADD_WORK_PRODUCT, "WorkProduct", "Work product name", true},
    {C::ID_TEST_ACTIVITY, "Activity", "test", false},
    {C::ID_TEST_LABEL, "flowchart_label", nullptr, false},
    {C::ID_TEST_DECISION, "flowchart_condition", nullptr, false},
    // The older keywords are their own classes when placed; only a file
    // read turns them into event nodes.
    {C::ID_ADD_EVENT, "EventNode", nullptr, true},
    {C::ID_ADD_VERTICAL_BAR, "verticalForkJoinNode", nullptr, true},
    {C::ID_ADD_HORIZONTAL_BAR, "horizontalForkJoinNode", nullptr, true},
    {C::ID_ADD_INTERRUPTIBLE_REGION, "interruptible_region", nullptr, true},
    {C::ID_ADD_ACCEPT_EVENT, "AcceptEventAction", nullptr, true},
    {C::ID_ADD_ACCEPT_TIME_EVENT, "AcceptTimeEventAction", nullptr, true},
    {C::ID_ADD_EXPANSION_REGION, "expansion_region", nullptr, true},
    {C::ID_ADD_IMAGE, "Image", nullptr, true},
    {C::ID_TEST_INITIAL_NODE, "InitialNode", nullptr, false},
    {C::ID_TEST_FINAL_NODE, "FinalNode", nullptr, false},
    {C::ID_TEST_VERTICAL_BAR, "verticalForkJoinNode", nullptr, false},
    {C::ID_TEST_HORIZONTAL_BAR, "horizontalForkJoinNode", nullptr, false},
};

TEST(WorkflowEditorCommandsTest, CommandsBuildTheirNodesOwnedByTheEditedItem) {
    WorkflowProject project;
    Item* workflow = project.item("N2");
    for (const NodeCase& c : kBuiltNodes) {
        ASSERT_TRUE(C::placesNode(c.id)) << c.id;
        const std::unique_ptr<CDiagramEntity> node = C::createNode(c.id, project.manager.get(), workflow);
        ASSERT_TRUE(node) << c.id;
        EXPECT_EQ(node->getType().str(), c.type) << c.id;
        if (c.id != C::ID_ADD_LINE) { // a plain line takes no links and has no name
            EXPECT_FALSE(node->getName().IsEmpty()) << c.id;
            EXPECT_NE(node->getName(), C::createNode(c.id, project.manager.get(), workflow)->getName())
                << c.id;
        }
        if (c.title) {
            EXPECT_EQ(node->getTitle().str(), c.title) << c.id;
        }
        EXPECT_EQ(node->getOwner(), c.owned ? workflow : nullptr) << c.id;
    }
    // The activity box's parent is the edited item whatever the command.
    for (const UINT id : {C::ID_ADD_ACTIVITY, C::ID_TEST_ACTIVITY}) {
        const auto node = C::createNode(id, project.manager.get(), workflow);
        EXPECT_EQ(dynamic_cast<CActivityBox&>(*node).getParentItem(), workflow) << id;
    }
    // Commands that place nothing.
    for (const UINT id : {C::ID_SAVE, C::ID_LINK, C::ID_GRID, 32791u, 12345u}) {
        EXPECT_FALSE(C::placesNode(id)) << id;
        EXPECT_FALSE(C::createNode(id, project.manager.get(), workflow)) << id;
    }
}

// A placed node is its class's own new node, as its constructor makes it,
// not a record's reading with the fields it lacks taken as 0.
TEST(WorkflowEditorCommandsTest, BoundNodesArePlacedWithTheirClassesDefaults) {
    WorkflowProject project;
    Item* workflow = project.item("N2");
    struct Own {
        UINT id;
        std::unique_ptr<CDiagramEntity> node;
    };
    Own owns[] = {{C::ID_ADD_ROLE, std::make_unique<CRoleBox>(project.manager.get())},
                  {C::ID_ADD_WORK_PRODUCT, std::make_unique<CWPBox>(project.manager.get())},
                  {C::ID_ADD_SWIMLANE, std::make_unique<Swimlane>(project.manager.get())}};
    for (Own& own : owns) {
        const auto placed = C::createNode(own.id, project.manager.get(), workflow);
        own.node->setName(placed->getName());
        own.node->setTitle(placed->getTitle());
        for (CDiagramEntity* node : {placed.get(), own.node.get()})
            node->setRect(100, 100, 300, 200);
        EXPECT_EQ(placed->toRecordLine().str(), own.node->toRecordLine().str()) << own.id;
    }
}

TEST(WorkflowEditorCommandsTest, TheClipboardPictureIsTheSitePictureWithAMarginAndNoMarkers) {
    CFlowchartEntityContainer container;
    CFlowchartEditor editor;
    editor.setDiagramEntityContainer(&container);
    editor.setBackgroundColor(RGB(255, 255, 255));
    auto box = std::make_unique<CFlowchartEntityBox>();
    box->setRect(100, 80, 190, 116);
    box->select(TRUE);
    container.add(std::move(box));

    CWebImageDC picture;
    ASSERT_TRUE(C::renderClipboardPicture(editor, picture));
    const DiagramPicture& drawn = *picture.getPicture();
    // The site's crop is 91 x 37; ten units of paper on every side.
    EXPECT_EQ(drawn.width(), 111);
    EXPECT_EQ(drawn.height(), 57);
    EXPECT_EQ(drawn.pixel(10, 10), RGB(0, 0, 0)) << "the box's corner";
    EXPECT_EQ(drawn.pixel(99, 45), RGB(0, 0, 0)) << "the box's far corner";
    // Paper in the margin, where a selected box's markers would stand.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{7, 7}, {5, 30}, {103, 49}, {55, 5}})
        EXPECT_EQ(drawn.pixel(x, y), RGB(255, 255, 255)) << x << "," << y;
    EXPECT_TRUE(container.getAt(0)->isSelected()) << "the user's selection is kept";

    // An empty diagram gives one pixel of paper, not a negative picture.
    container.clearAll();
    CWebImageDC empty;
    ASSERT_TRUE(C::renderClipboardPicture(editor, empty));
    EXPECT_EQ(empty.getSize(), CSize(1, 1));
}

} // namespace
