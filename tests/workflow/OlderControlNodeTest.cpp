/*
 * Checks the five older control-node classes (initial, final, flow-final, accept event and accept
 * time event) against one table of expected values, then tests them in a container, at their link
 * points and when drawn. Each table row builds a fresh node through its lambda, so every check
 * starts from a new object. The record round trip goes through the entity factory, which reads
 * each older keyword back as a CEventNode of the same kind. Undo, duplicate and clone keep the
 * older class.
 */
#include "CAcceptEventAction.h"
#include "CAcceptTimeEventAction.h"
#include "CDiagramEntityContainer.h"
#include "CEventNode.h"
#include "CFinalNode.h"
#include "CFlowFinalNode.h"
#include "CInitialNode.h"
#include "DiagramDC.h"
#include "DiagramEntityFactory.h"
#include "PictureProbe.h"
#include "RecordingDiagramDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace {

// One class's expected values: links is what getAllowedLinks returns, and firstEntry is the text
// of the first popup-menu item.
struct OlderCase {
    std::function<std::unique_ptr<OlderControlNode>()> make;
    const char* keyword;
    CSize minimum, maximum;
    const char* title;
    int links;
    const char* firstEntry;
};

// The three control nodes are fixed at 24 by 24, with an empty title and 15 for links. The two
// accept actions have a minimum of 24 by 60, a maximum of -1 by -1, a default title and 3 for
// links.
const OlderCase kCases[] = {
    {[] { return std::make_unique<CInitialNode>(); }, "InitialNode", {24, 24}, {24, 24}, "", 15, "Cut"},
    {[] { return std::make_unique<CFinalNode>(); }, "FinalNode", {24, 24}, {24, 24}, "", 15, "Cut"},
    {[] { return std::make_unique<CFlowFinalNode>(); }, "FlowFinalNode", {24, 24}, {24, 24}, "", 15, "Cut"},
    {[] { return std::make_unique<CAcceptEventAction>(); },
     "AcceptEventAction",
     {24, 60},
     {-1, -1},
     "event to describe",
     3,
     "Edit attributes"},
    {[] { return std::make_unique<CAcceptTimeEventAction>(); },
     "AcceptTimeEventAction",
     {24, 60},
     {-1, -1},
     "event to describe",
     3,
     "Edit attributes"},
};

TEST(OlderControlNodeTest, EachClassAsTheCommandsPlaceIt) {
    for (const OlderCase& c : kCases) {
        // A new recorder for each row, so the dialog count below holds only this node's calls.
        RecordingDiagramDialogs dialogs;
        std::unique_ptr<OlderControlNode> node = c.make();
        EXPECT_EQ(node->getType(), c.keyword);
        EXPECT_EQ(node->getMinimumSize(), c.minimum) << c.keyword;
        EXPECT_EQ(node->getMaximumSize(), c.maximum) << c.keyword;
        EXPECT_EQ(node->getTitle(), c.title) << c.keyword;
        EXPECT_EQ(node->getMarkerSize(), CSize(6, 6)) << c.keyword;
        EXPECT_EQ(node->getAllowedLinks(), c.links) << c.keyword;
        const DiagramMenu menu = node->popupMenu();
        EXPECT_EQ(menu.items().front().text, c.firstEntry) << c.keyword;
        EXPECT_EQ(menu.items().back().id, CMD_LINK) << c.keyword;
        // Only the actions have properties: the entity's own dialog.
        node->showProperties(nullptr, TRUE, 0);
        // links == 3 singles out the two accept actions: each opens one dialog, and the control
        // nodes open none.
        EXPECT_EQ(dialogs.calls.size(), c.links == 3 ? 1u : 0u) << c.keyword;

        // Written with its own keyword; read back, it is an event node of its kind.
        node->setRect(10, 20, 34, 80);
        const CString line = node->toRecordLine();
        // The text before the first colon is the record keyword.
        EXPECT_EQ(line.Left(line.Find(':')), c.keyword);
        // With no owner, the factory gives a CEventNode for each older keyword, and its kind must
        // equal the kind the older node reports.
        std::unique_ptr<CDiagramEntity> read = createDiagramEntityFromRecord(line, nullptr);
        ASSERT_TRUE(dynamic_cast<CEventNode*>(read.get())) << c.keyword;
        EXPECT_EQ(dynamic_cast<CEventNode&>(*read).getKind(), node->getKind());
        EXPECT_EQ(read->getRect(), node->getRect()) << c.keyword;
    }
}

// Undo and duplicate keep the older class; only a save and a new load turn
// it into an event node.
TEST(OlderControlNodeTest, UndoAndDuplicateKeepTheClass) {
    CDiagramEntityContainer container;
    auto action = std::make_unique<CAcceptTimeEventAction>();
    action->setRect(100, 50, 160, 110);
    container.add(std::move(action));
    container.add(std::make_unique<CInitialNode>());
    container.snapshot();
    container.getAt(0)->setTitle("Every Monday");
    // Snapshot, then a new title, then undo: the default title comes back, and typeid shows the
    // restored entity is still the older class.
    container.undo();
    ASSERT_EQ(container.getSize(), 2);
    EXPECT_EQ(typeid(*container.getAt(0)), typeid(CAcceptTimeEventAction));
    EXPECT_EQ(container.getAt(0)->getTitle(), "event to describe");
    EXPECT_EQ(typeid(*container.getAt(1)), typeid(CInitialNode));
    // duplicate returns the copy's index; with two entities, the copy is appended at 2.
    ASSERT_EQ(container.duplicate(container.getAt(0)), 2);
    EXPECT_EQ(typeid(*container.getAt(2)), typeid(CAcceptTimeEventAction));
}

// A copy is the node as it was, its second-language caption too (the
// actions' property dialog edits both).
TEST(OlderControlNodeTest, DuplicateAndPasteKeepTheSecondLanguageTitle) {
    for (const OlderCase& c : kCases) {
        CDiagramEntityContainer container;
        std::unique_ptr<OlderControlNode> node = c.make();
        node->setTitleL2("Ereignis");
        container.add(std::move(node));
        ASSERT_EQ(container.duplicate(container.getAt(0)), 1) << c.keyword;
        EXPECT_EQ(container.getAt(1)->getTitleL2(), "Ereignis") << c.keyword;
        // clone(FALSE) keeps the second-language title just as duplicate does.
        EXPECT_EQ(container.getAt(0)->clone(FALSE)->getTitleL2(), "Ereignis") << c.keyword;
    }
}

TEST(OlderControlNodeTest, LinkPointsAndMarkers) {
    CAcceptEventAction accept;
    accept.setRect(100, 50, 160, 110);
    // The rect 100,50 to 160,110 has its middle at x 130. The left and right points at 118 and 142
    // are 12 either side of it, and y 62 is 12 below the top. The action has no top link and
    // reports -1,-1.
    EXPECT_EQ(accept.getLinkPosition(LINK_LEFT), CPoint(118, 62));
    EXPECT_EQ(accept.getLinkPosition(LINK_RIGHT), CPoint(142, 62));
    EXPECT_EQ(accept.getLinkPosition(LINK_TOP), CPoint(-1, -1));
    CAcceptTimeEventAction time;
    time.setRect(100, 50, 160, 110);
    EXPECT_EQ(time.getLinkPosition(LINK_LEFT), CPoint(118, 62));
    // The time event's right point is at 137, 7 right of the middle, where the accept event's is
    // at 142.
    EXPECT_EQ(time.getLinkPosition(LINK_RIGHT), CPoint(137, 62));
    // The top and bottom markers over the picture's middle: 100 + (60 / 12) * 6.
    EXPECT_EQ(accept.getSelectionMarkerRect(DEHT_TOPMIDDLE, accept.getRect()), CRect(127, 47, 133, 53));
    // Markers are 6 by 6 and centred: x 127 to 133 around 130, y 47 to 53 around the top 50, and y
    // 107 to 113 around the bottom 110.
    EXPECT_EQ(accept.getSelectionMarkerRect(DEHT_BOTTOMMIDDLE, accept.getRect()), CRect(127, 107, 133, 113));

    CFinalNode final;
    final.setRect(10, 10, 40, 40);
    // Asked for 30 by 30, the final node keeps its top-left corner and is held at 24 by 24.
    EXPECT_EQ(final.getRect(), CRect(10, 10, 34, 34));
    // Each link point stands 3 pixels inside its side and at the middle of the other axis: 10 + 3
    // = 13, 34 - 3 = 31, and (10 + 34) / 2 = 22.
    EXPECT_EQ(final.getLinkPosition(LINK_LEFT), CPoint(13, 22));
    EXPECT_EQ(final.getLinkPosition(LINK_RIGHT), CPoint(31, 22));
    EXPECT_EQ(final.getLinkPosition(LINK_TOP), CPoint(22, 13));
    EXPECT_EQ(final.getLinkPosition(LINK_BOTTOM), CPoint(22, 31));
}

TEST(OlderControlNodeTest, PictureInsideAndCaptionBelow) {
    DiagramPicture picture(200, 120, RGB(255, 255, 255));
    CInitialNode initial;
    initial.setRect(10, 10, 34, 34);
    CAcceptEventAction accept;
    accept.setRect(100, 10, 180, 90);
    {
        // The DC lives only in this block, so it is gone before the picture is measured.
        DiagramDC dc(picture);
        initial.drawObject(dc, 1.0, 0);
        accept.drawObject(dc, 1.0, 0);
    }
    // The disc of the initial node, 3 pixels inside the node.
    EXPECT_EQ(inkBoxIn(picture, CRect(0, 0, 60, 60), RGB(255, 255, 255)), CRect(14, 13, 32, 31));
    // The accept event's notched box centred at the top, the caption below.
    EXPECT_EQ(inkBoxIn(picture, CRect(90, 0, 190, 36), RGB(255, 255, 255)).top, 14);
    // The caption's ink lies in the rest of the action, from y 36 down.
    EXPECT_TRUE(hasInk(picture, CRect(100, 36, 180, 90)));
}

} // namespace
