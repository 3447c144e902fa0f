/*
 * Tests the event node of the workflow notation: reading records under its own and older keywords,
 * writing its own record back, the fields it hands on, its sizes by kind, copies made by the
 * editor, link points, menu and dialog calls, and drawing. Records are read both through
 * createDiagramEntityFromRecord and through the node's own loadFromRecord and parseRecordFields.
 * Drawing is checked on a DiagramPicture by counting and locating pixels that differ from white
 * paper.
 */
#include "CDiagramEntityContainer.h"
#include "CEventNode.h"
#include "DiagramDC.h"
#include "DiagramEntityFactory.h"
#include "NotationSymbols.h"
#include "PictureProbe.h"
#include "WorkflowProject.h"

#include <gtest/gtest.h>

namespace {

// The colour every picture starts with; anything else counts as ink.
constexpr COLORREF kPaper = RGB(255, 255, 255);

// Counts pixels in the area that are strongly red and weak in green and blue; a COLORREF holds red
// in its low byte, as the RGB macro builds it.
int countReddish(const DiagramPicture& picture, CRect area) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF c = picture.pixel(x, y);
            n += (c & 0xFF) > 150 && ((c >> 8) & 0xFF) < 100 && ((c >> 16) & 0xFF) < 100;
        }
    return n;
}

struct RecordCase {
    const char* name;
    const char* line;
    const char* written; // null: the line itself
};

// Older keywords are rewritten as EventNode with their kind appended, InitialNode 0 through
// AcceptTimeEventAction 4, then colour 0,0,0, size 12, Arial and 0. An 8-field line takes the new
// node's defaults and grows from 19 x 18 to its 32 x 40 minimum. A 9-field line instead gets zeros
// and an empty font name.
const RecordCase kRecordCases[] = {
    {"every field, escapes in both titles",
     "EventNode:1.500000,2.000000,40.000000,70.000000,Order\\comma paid\\colon yes,G8,3,Commande\\semicolon,"
     "15,10,20,30,16,Times New Roman,1;",
     nullptr},
    {"a kind outside the table is kept",
     "EventNode:0.000000,0.000000,40.000000,50.000000,,G9,0,,99,0,0,0,12,Arial,0;", nullptr},
    {"initial node", "InitialNode:10.000000,20.000000,34.000000,44.000000,,G1,0;",
     "EventNode:10.000000,20.000000,34.000000,44.000000,,G1,0,,0,0,0,0,12,Arial,0;"},
    {"final node", "FinalNode:10.000000,20.000000,34.000000,44.000000,,G2,0;",
     "EventNode:10.000000,20.000000,34.000000,44.000000,,G2,0,,1,0,0,0,12,Arial,0;"},
    {"flow final node", "FlowFinalNode:10.000000,20.000000,34.000000,44.000000,,G3,0;",
     "EventNode:10.000000,20.000000,34.000000,44.000000,,G3,0,,2,0,0,0,12,Arial,0;"},
    {"accept event action", "AcceptEventAction:0.000000,0.000000,24.000000,60.000000,event to describe,G4,0;",
     "EventNode:0.000000,0.000000,24.000000,60.000000,event to describe,G4,0,,3,0,0,0,12,Arial,0;"},
    {"accept time event action",
     "AcceptTimeEventAction:0.000000,0.000000,24.000000,60.000000,event to describe,G5,2,L2;",
     "EventNode:0.000000,0.000000,24.000000,60.000000,event to describe,G5,2,L2,4,0,0,0,12,Arial,0;"},
    {"8 fields: the new node's kind, font and minimum size",
     "EventNode:0.000000,0.000000,19.000000,18.000000,,G6,0,L2;",
     "EventNode:0.000000,0.000000,32.000000,40.000000,,G6,0,L2,0,0,0,0,12,Arial,0;"},
    {"9 fields: the kind, then zeros and no font name",
     "EventNode:5.000000,5.000000,41.000000,41.000000,Start,G7,0,,8;",
     "EventNode:5.000000,5.000000,41.000000,41.000000,Start,G7,0,,8,0,0,0,0,,0;"},
};

// Besides the expected line, each written line must read back and write again unchanged.
TEST(EventNodeRecordTest, ReadsEveryKeywordAndWritesItsOwnRecord) {
    for (const RecordCase& c : kRecordCases) {
        std::unique_ptr<CDiagramEntity> entity = createDiagramEntityFromRecord(c.line, nullptr);
        ASSERT_TRUE(entity) << c.name;
        ASSERT_TRUE(dynamic_cast<CEventNode*>(entity.get())) << c.name;
        const std::string written = entity->toRecordLine().str();
        EXPECT_EQ(written, c.written ? c.written : c.line) << c.name;
        // What is written reads back as itself.
        std::unique_ptr<CDiagramEntity> again = createDiagramEntityFromRecord(written, nullptr);
        ASSERT_TRUE(again) << c.name;
        EXPECT_EQ(again->toRecordLine().str(), written) << c.name;
    }
}

// The keyword's index in this list is the kind it gives, and the minimum size follows that kind's
// symbol box; integer coordinates are accepted as well.
TEST(EventNodeRecordTest, OlderKeywordsGiveTheirKindAndPicture) {
    const char* keywords[] = {"InitialNode", "FinalNode", "FlowFinalNode", "AcceptEventAction",
                              "AcceptTimeEventAction"};
    for (int kind = 0; kind < 5; ++kind) {
        CEventNode node;
        ASSERT_TRUE(node.loadFromRecord(CString(keywords[kind]) + ":0,0,40,60,,G1,0;")) << keywords[kind];
        EXPECT_EQ(node.getKind(), kind);
        EXPECT_EQ(node.getMinimumSize(), NotationSymbols::eventBox(kind)) << keywords[kind];
    }
}

// The field list is "0,0,40,50,,G1,0,,5,1,2,3,14,Arial,1": the node reads kind 5, colour 1,2,3,
// size 14, Arial and bold 1, then leaves the remainder in the string without the closing ";".
TEST(EventNodeRecordTest, HandsBackFieldsBeyondItsOwnAndRefusesShortOrOtherLines) {
    CEventNode node;
    CString fields = "0,0,40,50,,G1,0,,5,1,2,3,14,Arial,1,extra,more;";
    ASSERT_TRUE(node.parseRecordFields(fields));
    EXPECT_EQ(fields, "extra,more");
    EXPECT_EQ(node.getKind(), 5);
    EXPECT_EQ(node.getTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(node.getBold(), 1);

    // An 8-field list is accepted and leaves nothing over.
    CString shorter = "0,0,40,50,,G1,0,L2;";
    ASSERT_TRUE(node.parseRecordFields(shorter));
    EXPECT_EQ(shorter, "");

    // A line with six fields, a keyword in lower case, and a keyword with extra letters are each
    // refused, both by the node and by the factory.
    for (const char* line :
         {"EventNode:1,2,3,4,a,b;", "eventnode:0,0,40,50,,G1,0;", "InitialNodes:0,0,40,50,,G1,0;"}) {
        CEventNode other;
        EXPECT_FALSE(other.loadFromRecord(line)) << line;
        EXPECT_FALSE(createDiagramEntityFromRecord(line, nullptr)) << line;
    }
}

TEST(EventNodeTest, NewNodeAndItsKinds) {
    CEventNode node;
    EXPECT_EQ(node.getType(), "EventNode");
    EXPECT_EQ(node.getMinimumSize(), CSize(32, 40));
    EXPECT_EQ(node.getMaximumSize(), CSize(-1, -1));
    EXPECT_EQ(node.getMarkerSize(), CSize(6, 6));
    EXPECT_EQ(node.getFontName(), "Arial");
    EXPECT_EQ(node.getFontSize(), 12);

    // The kind changes the minimum size, not the rectangle.
    node.setRect(0, 0, 40, 18);
    EXPECT_EQ(node.getRect(), CRect(0, 0, 40, 40));
    node.setKind(3);
    EXPECT_EQ(node.getMinimumSize(), CSize(24, 24));
    EXPECT_EQ(node.getRect(), CRect(0, 0, 40, 40));
    // Titled and lower than 35: it grows by 30 for the caption.
    node.setKind(0);
    node.setRect(0, 0, 40, 20);
    node.setTitle("Start");
    node.setKind(1);
    // The 40 x 20 rectangle is below 35 once titled, so setting kind 1 gives 20 + 30 = 50.
    EXPECT_EQ(node.getRect(), CRect(0, 0, 40, 50));
    // A kind outside the table keeps the picture and its box.
    node.setKind(70);
    EXPECT_EQ(node.getKind(), 70);
    // The picture stays that of kind 1, the last kind inside the table.
    EXPECT_EQ(node.getPictureKind(), 1);
    EXPECT_EQ(node.getMinimumSize(), CSize(19, 19));
    // A font name that would split the record is refused.
    EXPECT_FALSE(node.setFontName("Odd,Face"));
    EXPECT_EQ(node.getFontName(), "Arial");
}

// A titled node lower than 35 with its second-language title: every copy
// the editor makes is the node as it was.
TEST(EventNodeTest, UndoDuplicateAndPasteKeepTheNodeAsItWas) {
    // Ownership moves into the container below; after undo the test reads the node back through
    // the container, not through this pointer.
    auto made = std::make_unique<CEventNode>();
    made->setKind(0);
    made->setRect(100, 100, 132, 130);
    made->setTitle("Start");
    made->setTitleL2("D\xe9"
                     "but");
    made->setTextColor(200, 0, 0);
    CEventNode* node = made.get();

    // A clone made with TRUE writes the same record line, its name included.
    const std::unique_ptr<CDiagramEntity> kept = node->clone(TRUE);
    EXPECT_EQ(kept->toRecordLine(), node->toRecordLine());

    CDiagramEntityContainer container;
    container.add(std::move(made));
    // The line is taken before the snapshot, so undo must bring back exactly this state, the title
    // change discarded.
    const CString line = node->toRecordLine();
    container.snapshot();
    node->setTitle("Changed");
    container.undo();
    ASSERT_EQ(container.getSize(), 1);
    EXPECT_EQ(container.getAt(0)->toRecordLine(), line);

    CDiagramEntity* restored = container.getAt(0);
    // Duplicate reports one new entity and puts it at index 1, offset by 10 in both directions and
    // under a different name.
    ASSERT_EQ(container.duplicate(restored), 1);
    const CDiagramEntity* copy = container.getAt(1);
    EXPECT_EQ(copy->getRect(), CRect(110, 110, 142, 140));
    EXPECT_EQ(copy->getTitleL2(), "D\xe9"
                                  "but");
    EXPECT_NE(copy->getName(), restored->getName());

    // A clone made with FALSE keeps the rectangle where it is, unlike the duplicate, and keeps the
    // kind, colour and second title.
    const std::unique_ptr<CDiagramEntity> pasted = restored->clone(FALSE);
    EXPECT_EQ(pasted->getRect(), restored->getRect());
    EXPECT_EQ(pasted->getTitleL2(), "D\xe9"
                                    "but");
    const auto* pastedNode = dynamic_cast<const CEventNode*>(pasted.get());
    ASSERT_TRUE(pastedNode);
    EXPECT_EQ(pastedNode->getKind(), 0);
    EXPECT_EQ(pastedNode->getTextColor(), RGB(200, 0, 0));
}

// For kind 8 in 10,20,50,80 the side links sit 2 pixels inside the left and right edges at y 38,
// the top and bottom links at the centre x 30 on the edges, and LINK_START has no position,
// (-1,-1).
TEST(EventNodeTest, LinksAttachToThePictureAndBelowTheCaption) {
    CEventNode node;
    node.setKind(8);
    node.setRect(10, 20, 50, 80);
    EXPECT_EQ(node.getAllowedLinks(), LINK_ALL);
    EXPECT_EQ(node.getLinkPosition(LINK_LEFT), CPoint(12, 38));
    EXPECT_EQ(node.getLinkPosition(LINK_RIGHT), CPoint(48, 38));
    EXPECT_EQ(node.getLinkPosition(LINK_TOP), CPoint(30, 20));
    EXPECT_EQ(node.getLinkPosition(LINK_BOTTOM), CPoint(30, 80));
    EXPECT_EQ(node.getLinkPosition(LINK_START), CPoint(-1, -1));
}

TEST(EventNodeTest, PopupMenuAndPropertiesThroughTheDialogService) {
    CEventNode node;
    const DiagramMenu menu = node.popupMenu();
    std::vector<UINT> ids;
    for (const DiagramMenuItem& item : menu.items())
        ids.push_back(item.id);
    // A 0 marks a separator in the menu.
    EXPECT_EQ(ids, (std::vector<UINT>{103, 0, 100, 101, 102, 0, 104, 105, 106, 107, 0, 61442}));
    EXPECT_EQ(menu.items()[0].text, "Edit object graphical properties");

    WorkflowTestDialogs dialogs;
    // Called with FALSE the node asks for no dialog; with TRUE the dialog service records "event"
    // and then "redraw".
    node.showProperties(nullptr, FALSE, 0);
    EXPECT_TRUE(dialogs.calls.empty());
    // The window is redrawn whatever the dialog answered.
    node.showProperties(nullptr, TRUE, 1);
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"event", "redraw"}));
}

TEST(EventNodeDrawingTest, SymbolKeepsItsPixelSizeCaptionBelowInItsColour) {
    CEventNode node;
    node.setKind(1);
    node.setRect(20, 10, 60, 60);
    node.setTitle("Done");
    node.setTextColor(255, 0, 0);
    for (double zoom : {1.0, 2.0}) {
        DiagramPicture picture(200, 160, kPaper);
        {
            DiagramDC dc(picture);
            node.drawObject(dc, zoom, 0);
        }
        // The rectangle is scaled by zoom and rounded: at zoom 2 it is 40,20,120,120, and the
        // 19-pixel symbol starts at x = 40 + (80 - 19) / 2 = 70; at zoom 1, x = 20 + 10 = 30.
        const int l = static_cast<int>(20 * zoom + 0.5), t = static_cast<int>(10 * zoom + 0.5);
        const int r = static_cast<int>(60 * zoom + 0.5), b = static_cast<int>(60 * zoom + 0.5);
        const int x = l + (r - l - 19) / 2;
        // The symbol, 19 x 19 at every zoom, centred at the top: the disc in
        // its middle, paper at its corners.
        EXPECT_EQ(inkBoxIn(picture, CRect(l, t, r, t + 19), kPaper), CRect(x, t, x + 19, t + 19)) << zoom;
        // The centre pixel of the symbol is black, and its top-left corner is still paper.
        EXPECT_EQ(picture.pixel(x + 9, t + 9), RGB(0, 0, 0)) << zoom;
        EXPECT_EQ(picture.pixel(x, t), kPaper) << zoom;
        // The caption below it, in red.
        EXPECT_GT(countReddish(picture, CRect(l, t + 20, r, b)), 5) << zoom;
    }

    // Drawn selected through draw, the node must show more than 20 grey pixels and no red pixel
    // anywhere in the picture.
    node.select(TRUE);
    DiagramPicture selected(200, 160, kPaper);
    {
        DiagramDC dc(selected);
        node.draw(dc, CRect(20, 10, 60, 60), 0);
    }
    EXPECT_GT(countColor(selected, RGB(128, 128, 128)), 20);
    EXPECT_EQ(countReddish(selected, CRect(0, 0, 200, 160)), 0);
}

} // namespace
