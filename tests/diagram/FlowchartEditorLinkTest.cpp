// The flowchart editor's link side driven through its window's events and
// commands: linking in the order of selection and in link mode, the routing
// commands of the link popup, flip, break and delete, the link dialog's
// values taken back, picking and dragging bend points, and bend points that
// follow the entities' real moves.

#include "CFlowchartEditor.h"
#include "CFlowchartLabel.h"
#include "DiagramDC.h"
#include "DiagramPicture.h"
#include "FlowchartLinkGeometry.h"
#include "RecordingDiagramDialogs.h"
#include "RecordingEditorWindow.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace editorinput;

namespace {

// Each test gets a fresh fixture, so the 1000 by 1000 diagram starts with no entity, link,
// selection, dialog record or menu record.
class FlowchartEditorLinkTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the dialogs, window and container all exist
    // before this body points the window at the editor and creates the editor on the container.
    FlowchartEditorLinkTest() {
        container.setVirtualSize(CSize(1000, 1000));
        window.editor = &editor;
        editor.create(&window, CRect(0, 0, 1000, 1000), &container);
    }

    // The container takes ownership of the entity, and the returned pointer stays valid only while
    // the container holds it; after removeAll, the tests reassign a and b.
    CFlowchartEntity* box(int left, int top, int right, int bottom) {
        auto entity = std::make_unique<CFlowchartLabel>();
        entity->setRect(left, top, right, bottom);
        CFlowchartEntity* raw = entity.get();
        container.add(std::move(entity));
        return raw;
    }
    // Press and release at the same point with no move between them; flags such as MK_CONTROL go
    // to both calls, so a Control click adds to the selection.
    void click(CPoint point, UINT flags = 0) {
        editor.OnLButtonDown(MK_LBUTTON | flags, point);
        editor.OnLButtonUp(flags, point);
    }
    // The editor sees a single move, so a drag from (100, 90) to (100, 150) arrives as one jump of
    // 60 pixels.
    void drag(CPoint from, CPoint to) {
        editor.OnLButtonDown(MK_LBUTTON, from);
        editor.OnMouseMove(MK_LBUTTON, to);
        editor.OnLButtonUp(0, to);
    }
    // The popup is raised by the button pair; what the popup returns comes from window.menuChoice.
    void rightClick(CPoint point) {
        editor.OnRButtonDown(MK_RBUTTON, point);
        editor.OnRButtonUp(0, point);
    }
    // a (60, 60)-(160, 120) linked from its right side to b's left.
    CFlowchartLink* linkAB() {
        a = box(60, 60, 160, 120);
        b = box(360, 60, 460, 120);
        // A plain click selects a alone, then a Control click adds b, so a is first in selection
        // order and becomes the source.
        click(CPoint(100, 90));
        click(CPoint(400, 90), MK_CONTROL);
        // Queues one edit that changes nothing for the dialog that ID_LINK opens on the new link.
        dialogs.linkEdits.push_back([](LinkProperties&) {});
        editor.OnCommand(ID_LINK);
        // The link is at index 0 because it is the only link in the container.
        return container.getLinkAt(0);
    }

    RecordingDiagramDialogs dialogs;
    RecordingEditorWindow window{CSize(1200, 1200)};
    CFlowchartEntityContainer container;
    CFlowchartEditor editor;
    CFlowchartEntity* a = nullptr;
    CFlowchartEntity* b = nullptr;
};

TEST_F(FlowchartEditorLinkTest, ALinkRunsFromTheEntitySelectedFirst) {
    // Both selection orders are run on rebuilt boxes, so the link's ends can be compared against a
    // fresh a and b each round.
    for (const bool aFirst : {true, false}) {
        container.clearLinks();
        container.removeAll();
        a = box(60, 60, 160, 120);
        b = box(360, 60, 460, 120);
        click(aFirst ? CPoint(100, 90) : CPoint(400, 90));
        click(aFirst ? CPoint(400, 90) : CPoint(100, 90), MK_CONTROL);
        // The count is taken just before ID_LINK, so the check below shows that linking two
        // entities costs exactly one undo step.
        const int undos = container.getUndoCount();
        editor.OnCommand(ID_LINK);
        ASSERT_EQ(container.getLinkCount(), 1);
        const CFlowchartLink* link = container.getLinkAt(0);
        EXPECT_EQ(link->getFromName(), (aFirst ? a : b)->getName());
        EXPECT_EQ(link->getToName(), (aFirst ? b : a)->getName());
        // a lies left of b, so a source of a leaves from its right side, and a source of b leaves
        // from its left side.
        EXPECT_EQ(link->getFromSide(), aFirst ? LINK_RIGHT : LINK_LEFT);
        // The new link's dialog came up unconfirmed (no Cancel) with its ends' types.
        ASSERT_FALSE(dialogs.linkDialogs.empty());
        EXPECT_EQ(dialogs.linkDialogs.back().unconfirmed, 1);
        EXPECT_EQ(dialogs.linkDialogs.back().sourceType, "flowchart_label");
        EXPECT_EQ(editor.getSelectCount(), 0);
        EXPECT_EQ(container.getUndoCount(), undos + 1);
    }
}

TEST_F(FlowchartEditorLinkTest, LinkModeLinksTheSourceToTheNextEntityClicked) {
    a = box(60, 60, 160, 120);
    b = box(360, 60, 460, 120);
    click(CPoint(100, 90));
    // With one entity selected, ID_LINK makes no link and enters link mode, with that entity as
    // the source.
    editor.OnCommand(ID_LINK);
    EXPECT_EQ(container.getLinkCount(), 0);
    // A move with no button held records the position that the rubber line runs to.
    editor.OnMouseMove(0, CPoint(300, 200));
    EXPECT_EQ(editor.getLastMousePosition(), CPoint(300, 200));
    // The link is made on the button press itself, before any release.
    editor.OnLButtonDown(MK_LBUTTON, CPoint(400, 90));
    ASSERT_EQ(container.getLinkCount(), 1);
    EXPECT_EQ(container.getLinkAt(0)->getFromName(), a->getName());
    editor.OnLButtonUp(0, CPoint(400, 90));
    // Link mode is over: another click selects without linking.
    click(CPoint(100, 90));
    EXPECT_EQ(container.getLinkCount(), 1);
}

// The source of link mode may go while the mode lasts (Delete, Cut, Undo):
// the line that follows the mouse then goes with it, and comes back from the
// entity that an undo restores under the source's name.
TEST_F(FlowchartEditorLinkTest, LinkModeOutlivesItsSourceSafely) {
    a = box(60, 60, 160, 120);
    click(CPoint(100, 90));
    editor.OnCommand(ID_LINK);
    // The DC is scoped so that it is gone before the pixels are read; the ink box unions 1 by 1
    // cells, so its right and bottom edges are exclusive.
    auto inkOnPaper = [&] {
        DiagramPicture picture(1200, 1200);
        {
            DiagramDC dc(picture);
            editor.paint(dc);
        }
        CRect ink;
        for (int y = 0; y < 1000; ++y)
            for (int x = 0; x < 1000; ++x)
                if (picture.pixel(x, y) != editor.getBackgroundColor())
                    ink = ink | CRect(x, y, x + 1, y + 1);
        return ink;
    };
    editor.OnMouseMove(0, CPoint(300, 300));
    EXPECT_EQ(inkOnPaper().BottomRight(), CPoint(300, 300)); // the line runs to the mouse

    // Deleting the only entity removes link mode's source while the mode is still on.
    editor.OnKeyDown(VK_DELETE, 1, 0);
    ASSERT_EQ(container.getSize(), 0);
    editor.OnMouseMove(0, CPoint(320, 320));
    EXPECT_TRUE(inkOnPaper().IsRectEmpty());

    // The undo brings the entity back, and the line reappears to the last mouse position, (320,
    // 320), with no further move.
    editor.OnEditUndo();
    ASSERT_EQ(container.getSize(), 1);
    EXPECT_EQ(inkOnPaper().BottomRight(), CPoint(320, 320));
}

TEST_F(FlowchartEditorLinkTest, TheLinkPopupRoutesWithRadioItems) {
    CFlowchartLink* link = linkAB();
    // A right click on the line selects that link alone and offers its popup.
    click(CPoint(100, 90));
    // The popup returns this id, so choosing routing mode 5 happens inside the right click.
    window.menuChoice = ID_LINK_MODE_0 + 5;
    // (250, 92) is 2 pixels from the straight line at y = 90 that runs between x = 160 and x =
    // 360.
    rightClick(CPoint(250, 92));
    EXPECT_TRUE(link->isSelected());
    EXPECT_EQ(editor.getSelectCount(), 0);
    ASSERT_EQ(window.menus.size(), 1u);
    const auto& items = window.menus[0].items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].id, ID_EDIT_LINK_NAME);
    EXPECT_EQ(items[1].id, ID_FLIP_LINK);
    EXPECT_EQ(items[2].id, ID_BREAK_LINK);
    EXPECT_TRUE(items[3].isSeparator());
    // The routing submenu has seven radio items, and mode 0 is checked because the link has not
    // been routed yet.
    ASSERT_EQ(items[4].submenu.size(), 7u);
    for (int mode = 0; mode < 7; ++mode) {
        const DiagramMenuItem& item = items[4].submenu[mode];
        EXPECT_EQ(item.id, ID_LINK_MODE_0 + mode);
        EXPECT_EQ(item.text, loadString(ID_LINK_MODE_0 + mode));
        EXPECT_TRUE(item.radio);
        EXPECT_EQ(item.checked, mode == 0);
    }
    // Mode 5 was chosen: both ends on their left sides, a shared x.
    EXPECT_EQ(link->getRoutingMode(), 5);
    EXPECT_EQ(link->getFromSide(), LINK_LEFT);
    EXPECT_EQ(link->getToSide(), LINK_LEFT);
    ASSERT_EQ(link->getPointCount(), 2);
    EXPECT_EQ(link->getIntermediaryPoint(0).x, link->getIntermediaryPoint(1).x);

    // A choice of 0 closes the popup without a command, so the click only inspects the radio
    // state.
    window.menuChoice = 0;
    // y = 150 lies below both boxes, whose bottoms are at 120, so this point hits only the
    // vertical run at the shared x of mode 5.
    rightClick(CPoint(link->getIntermediaryPoint(0).x, 150));
    ASSERT_EQ(window.menus.size(), 2u);
    EXPECT_TRUE(window.menus[1].find(ID_LINK_MODE_0 + 5)->checked);
    EXPECT_FALSE(window.menus[1].find(ID_LINK_MODE_0)->checked);

    // Each routing command is one undo step.
    editor.OnEditUndo();
    EXPECT_EQ(container.getLinkAt(0)->getRoutingMode(), 0);
    EXPECT_EQ(container.getLinkAt(0)->getPointCount(), 0);
}

TEST_F(FlowchartEditorLinkTest, FlipBreakAndDeleteActOnTheSelectedLink) {
    CFlowchartLink* link = linkAB();
    // Both entities are selected a then b; flip, break and delete act on the link between them.
    click(CPoint(100, 90));
    click(CPoint(400, 90), MK_CONTROL);
    editor.OnCommand(ID_FLIP_LINK);
    EXPECT_EQ(link->getFromName(), b->getName());
    // After the flip, b is the source, and b faces a with its left side.
    EXPECT_EQ(link->getFromSide(), LINK_LEFT);
    editor.OnCommand(ID_BREAK_LINK);
    EXPECT_EQ(container.getLinkCount(), 0);
    editor.OnEditUndo();
    ASSERT_EQ(container.getLinkCount(), 1);

    // Delete with only the link selected takes the link and no entity.
    editor.unselectAll();
    rightClick(CPoint(250, 92));
    editor.OnKeyDown(VK_DELETE, 1, 0);
    EXPECT_EQ(container.getLinkCount(), 0);
    EXPECT_EQ(container.getSize(), 2);
}

TEST_F(FlowchartEditorLinkTest, EveryCommandOfTheLinkDialogTakesBackEveryValue) {
    struct DialogCase {
        const char* what;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*open)(CFlowchartEditor&);
    };
    const DialogCase cases[] = {
        {"properties", [](CFlowchartEditor& e) { e.editSelectionProperties(1); }},
        {"graphical properties", [](CFlowchartEditor& e) { e.editSelectionGraphicalProperties(); }},
        {"link label command", [](CFlowchartEditor& e) { e.OnCommand(ID_EDIT_LINK_NAME); }},
    };
    for (const DialogCase& c : cases) {
        // Each case starts over with a new link, so one case's values cannot make another pass.
        container.clearLinks();
        container.removeAll();
        CFlowchartLink* link = linkAB();
        // The right click selects the link, which the selection-based dialog commands below act
        // on.
        rightClick(CPoint(250, 92));
        // The source name is kept because the edit sets flip, which swaps the ends; the check
        // against getToName relies on it.
        const CString from = link->getFromName();
        dialogs.linkEdits.push_back([](LinkProperties& p) {
            p.label = "yes";
            p.labelL2 = "oui";
            // Routing mode 2 gives this link two bend points, as checked below.
            p.routingMode = 2;
            p.flip = 1;
            p.linkKind = 7;
            p.labelSegment = 2;
            p.labelVerticalPosition = 0;
            p.labelHorizontalPosition = -1;
            p.fontSize = 16;
            p.fontName = "Courier New";
            p.color = RGB(10, 20, 30);
            p.bold = 1;
        });
        c.open(editor);
        // unconfirmed is 0 because linkAB already confirmed the link when it was made.
        EXPECT_EQ(dialogs.linkDialogs.back().unconfirmed, 0) << c.what; // confirmed when it was made
        EXPECT_EQ(link->getLabel(), "yes") << c.what;
        EXPECT_EQ(link->getLabelL2(), "oui") << c.what;
        EXPECT_EQ(link->getRoutingMode(), 2) << c.what;
        EXPECT_EQ(link->getPointCount(), 2) << c.what;
        EXPECT_EQ(link->getToName(), from) << c.what;
        EXPECT_EQ(link->getLinkKind(), 7) << c.what;
        EXPECT_EQ(link->getLabelSegment(), 2) << c.what;
        EXPECT_EQ(link->getLabelVerticalPosition(), 0) << c.what;
        EXPECT_EQ(link->getLabelHorizontalPosition(), -1) << c.what;
        EXPECT_EQ(link->getFontSize(), 16) << c.what;
        EXPECT_EQ(link->getFontName(), "Courier New") << c.what;
        EXPECT_EQ(RGB(link->getTextRed(), link->getTextGreen(), link->getTextBlue()), RGB(10, 20, 30))
            << c.what;
        EXPECT_EQ(link->isBold(), 1) << c.what;
        EXPECT_EQ(link->isNew(), 0) << c.what;

        // Cancel changes nothing.
        const CString before = link->toRecordString();
        c.open(editor);
        EXPECT_EQ(link->toRecordString(), before) << c.what;
    }
}

TEST_F(FlowchartEditorLinkTest, BendPointsArePickedAndDraggedByTheirMode) {
    CFlowchartLink* link = linkAB();
    rightClick(CPoint(250, 92));
    editor.OnCommand(ID_LINK_MODE_0 + 2); // points at (226, 90) and (293, 90)
    ASSERT_EQ(link->getIntermediaryPoint(0), CPoint(226, 90));
    editor.unselectAll();

    // Bend point 1 alone follows the mouse, snapped to the grid; on release
    // a's side nearest it is taken and the link is selected.
    editor.OnLButtonDown(MK_LBUTTON, CPoint(227, 91));
    EXPECT_EQ(editor.getInteractMode(), MODE_MOVING);
    EXPECT_TRUE(link->isFirstPointSelected());
    // Points snap to a 6 pixel grid: 110 rounds to 108 and 301 to 300.
    editor.OnMouseMove(MK_LBUTTON, CPoint(110, 301));
    EXPECT_EQ(link->getIntermediaryPoint(0), CPoint(108, 300));
    EXPECT_EQ(link->getIntermediaryPoint(1), CPoint(293, 90));
    editor.OnLButtonUp(0, CPoint(110, 301));
    // The point now lies below a, at x = 108 within a's 60 to 160, so a's bottom side is nearest.
    EXPECT_EQ(link->getFromSide(), LINK_BOTTOM);
    EXPECT_TRUE(link->isSelected());
    EXPECT_FALSE(link->isFirstPointSelected());
    // Dragging a bend point moves that point only, never its entity.
    EXPECT_EQ(a->getRect(), CRect(60, 60, 160, 120)); // no entity moved

    // Mode 3 places its points itself: a press on one selects the link.
    editor.OnCommand(ID_LINK_MODE_0 + 3);
    editor.unselectAll();
    // In mode 3 the link sets its own points, so pressing on one selects the link instead of that
    // point.
    const CPoint point = link->getIntermediaryPoint(0);
    editor.OnLButtonDown(MK_LBUTTON, point);
    EXPECT_TRUE(link->isSelected());
    EXPECT_FALSE(link->isFirstPointSelected());
    editor.OnLButtonUp(0, point);
}

TEST_F(FlowchartEditorLinkTest, BendPointsFollowRealMovesOnly) {
    CFlowchartLink* link = linkAB();
    rightClick(CPoint(250, 92));
    editor.OnCommand(ID_LINK_MODE_0 + 2);
    const CPoint first = link->getIntermediaryPoint(0);
    // Both ends are selected, so a move carries both entities and the bend points between them.
    click(CPoint(100, 90));
    click(CPoint(400, 90), MK_CONTROL);

    // One grid step is 6 pixels: a's left goes from 60 to 66, and bend point 0 shifts by the same
    // (6, 0).
    editor.OnKeyDown(VK_RIGHT, 1, 0); // one grid step
    EXPECT_EQ(a->getRect().left, 66);
    EXPECT_EQ(link->getIntermediaryPoint(0), first + CSize(6, 0));

    // Keys that move nothing leave the bend points where they are.
    window.ctrl = true;
    editor.OnKeyDown('A', 1, 0);
    editor.OnKeyDown(VK_INSERT, 1, 0);
    window.ctrl = false;
    EXPECT_EQ(link->getIntermediaryPoint(0), first + CSize(6, 0));

    // A link from an entity to itself follows that entity dragged alone.
    auto* c = box(600, 300, 700, 360);
    // The loop link is built directly and added with addLink, so no dialog is involved.
    auto loop = std::make_unique<CFlowchartLink>();
    loop->setFromName(c->getName());
    loop->setToName(c->getName());
    loop->setFromSide(LINK_RIGHT);
    loop->setToSide(LINK_TOP);
    loop->addIntermediaryPoint(CPoint(750, 330));
    loop->addIntermediaryPoint(CPoint(750, 250));
    CFlowchartLink* self = loop.get();
    container.addLink(std::move(loop));
    // Dragging c's centre 60 pixels to the right moves c's left from 600 to 660, and both bend
    // points from x = 750 to 810.
    drag(CPoint(650, 330), CPoint(710, 330));
    EXPECT_EQ(c->getRect().left, 660);
    EXPECT_EQ(self->getIntermediaryPoint(0), CPoint(810, 330));
    EXPECT_EQ(self->getIntermediaryPoint(1), CPoint(810, 250));
}

TEST_F(FlowchartEditorLinkTest, DraggingAnEntityCarriesItsChainAlong) {
    CFlowchartLink* link = linkAB();
    // The link is in mode 0, with no bend points to carry.
    ASSERT_EQ(link->getPointCount(), 0);
    // Only a is dragged down by 60, yet b, which a's link reaches, goes along: both tops move from
    // 60 to 120.
    drag(CPoint(100, 90), CPoint(100, 150));
    EXPECT_EQ(a->getRect().top, 120);
    EXPECT_EQ(b->getRect().top, 120);
    EXPECT_EQ(link->getFromSide(), LINK_RIGHT);
}

TEST_F(FlowchartEditorLinkTest, TheEditorPopupGreysWhatCannotAct) {
    a = box(60, 60, 160, 120);
    b = box(360, 60, 460, 120);
    click(CPoint(100, 90));
    click(CPoint(400, 90), MK_CONTROL);
    // (800, 800) is empty paper, so this opens the editor's own popup with a and b still selected.
    rightClick(CPoint(800, 800));
    ASSERT_EQ(window.menus.size(), 1u);
    const DiagramMenu& unlinked = window.menus[0];
    EXPECT_TRUE(unlinked.find(ID_LINK)->enabled);
    EXPECT_FALSE(unlinked.find(ID_BREAK_LINK)->enabled);
    EXPECT_FALSE(unlinked.find(ID_FLIP_LINK)->enabled);
    EXPECT_FALSE(unlinked.find(ID_EDIT_LINK_NAME)->enabled);
    EXPECT_TRUE(unlinked.find(ID_EDIT_CUT)->enabled);
    EXPECT_FALSE(unlinked.find(ID_EDIT_PASTE)->enabled);
    EXPECT_TRUE(unlinked.find(ID_EDIT_GROUP)->enabled);
    EXPECT_FALSE(unlinked.find(ID_EDIT_UNGROUP)->enabled);

    // Links a and b; selecting them both again must now enable Break and disable Link.
    editor.OnCommand(ID_LINK);
    click(CPoint(100, 90));
    click(CPoint(400, 90), MK_CONTROL);
    rightClick(CPoint(800, 800));
    ASSERT_EQ(window.menus.size(), 2u);
    EXPECT_FALSE(window.menus[1].find(ID_LINK)->enabled);
    EXPECT_TRUE(window.menus[1].find(ID_BREAK_LINK)->enabled);
    EXPECT_TRUE(window.menus[1].find(ID_EDIT_LINK_NAME)->enabled);
}

TEST_F(FlowchartEditorLinkTest, TheLinkRecordsFollowTheEntityLines) {
    linkAB();
    std::vector<CString> lines;
    editor.saveDiagram(lines);
    // Four lines: the paper, then a and b, then the link after the entity lines.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "paper:1000,1000;");
    EXPECT_EQ(lines[3], container.getLinkAt(0)->toRecordString());
}

} // namespace
