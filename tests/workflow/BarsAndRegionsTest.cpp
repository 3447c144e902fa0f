/*
 * Tests the fork/join bars and the interruptible and expansion regions: their record lines, size
 * limits, link points, selection markers, hit testing, rubber-band selection, menus, property
 * dialogs and drawings. Entities are built from record lines by createDiagramEntityFromRecord and
 * written back with toRecordLine, and the written line must survive a second read and write
 * unchanged. The test dialog objects are created at the start of a test and record the dialogs and
 * menus the entity opens, which the test then reads. The drawing tests render into a white
 * DiagramPicture and compare rows of pixels or counts of colours.
 */
#include "CExpansionRegion.h"
#include "CHForkJoinNode.h"
#include "CInterruptibleRegion.h"
#include "CVForkJoinNode.h"
#include "DiagramDC.h"
#include "DiagramEntityFactory.h"
#include "PictureProbe.h"
#include "RecordingDiagramDialogs.h"
#include "WorkflowProject.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);

// One record to read back: the expected dynamic type, and the line that should be written again.
struct RecordCase {
    const char* name;
    const char* line;
    const char* written; // null: the line itself
    const std::type_info& type;
};

// The vertical bar asked 20 wide is written 4 wide, with right = 14; an 8-field region gains a
// ninth field, style 0; a region drops both titles from its record but keeps its style, 7 here.
const RecordCase kRecordCases[] = {
    {"horizontal bar", "horizontalForkJoinNode:10.000000,20.000000,110.000000,24.000000,,G1,0,;", nullptr,
     typeid(CHForkJoinNode)},
    {"vertical bar held at its thickness",
     "verticalForkJoinNode:10.000000,20.000000,30.000000,120.000000,,G2,3;",
     "verticalForkJoinNode:10.000000,20.000000,14.000000,120.000000,,G2,3,;", typeid(CVForkJoinNode)},
    {"expansion region with both captions",
     "expansion_region:0.000000,0.000000,200.000000,100.000000,For each order\\comma in parallel,G3,0,"
     "Pour chaque commande;",
     nullptr, typeid(CExpansionRegion)},
    {"interruptible region of 8 fields: style 0",
     "interruptible_region:0.000000,0.000000,150.000000,80.000000,,G4,0,;",
     "interruptible_region:0.000000,0.000000,150.000000,80.000000,,G4,0,,0;", typeid(CInterruptibleRegion)},
    {"BPMN group", "interruptible_region:5.000000,5.000000,155.000000,85.000000,,G5,1,,1;", nullptr,
     typeid(CInterruptibleRegion)},
    {"a region takes no titles from its record",
     "interruptible_region:5.000000,5.000000,155.000000,85.000000,Title,G6,0,Titre,7;",
     "interruptible_region:5.000000,5.000000,155.000000,85.000000,,G6,0,,7;", typeid(CInterruptibleRegion)},
};

TEST(BarsAndRegionsRecordTest, ReadAndWrittenAgain) {
    for (const RecordCase& c : kRecordCases) {
        std::unique_ptr<CDiagramEntity> entity = createDiagramEntityFromRecord(c.line, nullptr);
        ASSERT_TRUE(entity) << c.name;
        // The dynamic type of the entity must be exactly the expected class.
        EXPECT_EQ(typeid(*entity), c.type) << c.name;
        const std::string written = entity->toRecordLine().str();
        EXPECT_EQ(written, c.written ? c.written : c.line) << c.name;
        // Reading the written line and writing it again must give the same text, so the written
        // form is stable.
        EXPECT_EQ(createDiagramEntityFromRecord(written, nullptr)->toRecordLine().str(), written) << c.name;
    }
}

TEST(BarsAndRegionsRecordTest, RegionStyleRecordHandsBackTheRestAndRefusesShortLines) {
    CInterruptibleRegion region;
    // Fields after the style are not consumed; they are handed back with the closing semicolon
    // removed.
    CString fields = "0,0,100,50,,G1,0,,1,more,still;";
    ASSERT_TRUE(region.parseRecordFields(fields));
    EXPECT_EQ(region.getStyle(), 1);
    EXPECT_EQ(fields, "more,still");
    for (const char* line :
         {"interruptible_region:0,0,100,50,,G1;", "expansion_region:0,0,100,50,a,G1;",
          "horizontalForkJoinNode:0,0,100,4,,G1;", "Interruptible_region:0,0,100,50,,G1,0;"}) {
        EXPECT_FALSE(createDiagramEntityFromRecord(line, nullptr)) << line;
    }
}

TEST(ForkJoinBarTest, BarsKeepTheirThicknessAndLeastLength) {
    struct Case {
        bool vertical;
        CRect asked;
        CRect got;
    };
    // A bar keeps a thickness of 4 across it and a length of at least 24 along it: 10 by 10
    // becomes 24 by 4, and 300 by 1 becomes 300 by 4.
    const Case cases[] = {
        {false, CRect(0, 0, 10, 10), CRect(0, 0, 24, 4)},
        {false, CRect(0, 0, 300, 1), CRect(0, 0, 300, 4)},
        {true, CRect(0, 0, 10, 10), CRect(0, 0, 4, 24)},
        {true, CRect(0, 0, 1, 300), CRect(0, 0, 4, 300)},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CDiagramEntity> bar;
        if (c.vertical)
            bar = std::make_unique<CVForkJoinNode>();
        else
            bar = std::make_unique<CHForkJoinNode>();
        bar->setIntRect(c.asked);
        EXPECT_EQ(bar->getRect(), c.got) << c.vertical;
    }
}

TEST(ForkJoinBarTest, LinksAttachAlongTheFacesAndMarkersStandOutside) {
    CHForkJoinNode h;
    h.setRect(100, 50, 200, 54);
    // LINK_START lies on the top face (y 50) and LINK_END on the bottom face (y 54), with x
    // reported as -1; an unused side answers (-2,-2).
    EXPECT_EQ(h.getAllowedLinks(), 0x30);
    EXPECT_EQ(h.getLinkPosition(LINK_START), CPoint(-1, 50));
    EXPECT_EQ(h.getLinkPosition(LINK_END), CPoint(-1, 54));
    EXPECT_EQ(h.getLinkPosition(LINK_LEFT), CPoint(-2, -2));
    CVForkJoinNode v;
    v.setRect(100, 50, 104, 150);
    // The vertical bar uses its right face (x 104) for LINK_START and its left face (x 100) for
    // LINK_END.
    EXPECT_EQ(v.getLinkPosition(LINK_START), CPoint(104, -1));
    EXPECT_EQ(v.getLinkPosition(LINK_END), CPoint(100, -1));
    EXPECT_EQ(v.getLinkPosition(LINK_TOP), CPoint(-2, -2));

    // The side markers of the thin bar lie beside it, where they can be caught.
    const CRect hr = h.getRect();
    // On a bar 100 to 200 across and 4 high, the middle markers are 10 by 4 and lie just above and
    // below it, 145 to 155.
    EXPECT_EQ(h.getSelectionMarkerRect(DEHT_TOPMIDDLE, hr), CRect(145, 46, 155, 50));
    EXPECT_EQ(h.getSelectionMarkerRect(DEHT_BOTTOMMIDDLE, hr), CRect(145, 54, 155, 58));
    // The side markers are 4 by 8, outside the ends and centred on y 52.
    EXPECT_EQ(h.getSelectionMarkerRect(DEHT_LEFTMIDDLE, hr), CRect(96, 48, 100, 56));
    EXPECT_EQ(h.getSelectionMarkerRect(DEHT_RIGHTMIDDLE, hr), CRect(200, 48, 204, 56));
    // The corner marker is 8 square and centred on the corner (100,50).
    EXPECT_EQ(h.getSelectionMarkerRect(DEHT_TOPLEFT, hr), CRect(96, 46, 104, 54));
    const CRect vr = v.getRect();
    EXPECT_EQ(v.getSelectionMarkerRect(DEHT_TOPMIDDLE, vr), CRect(98, 46, 106, 54));
    EXPECT_EQ(v.getSelectionMarkerRect(DEHT_LEFTMIDDLE, vr), CRect(96, 95, 100, 105));
    EXPECT_EQ(v.getSelectionMarkerRect(DEHT_RIGHTMIDDLE, vr), CRect(104, 95, 108, 105));
    // Only the bar itself is its body; the markers are found by the editor.
    EXPECT_EQ(h.getHitCode(CPoint(150, 52)), DEHT_BODY);
    // y = 48 is above the bar, so getHitCode misses, but getHitCodeInRect reports the top-middle
    // marker there.
    EXPECT_EQ(h.getHitCode(CPoint(150, 48)), DEHT_NONE);
    EXPECT_EQ(h.getHitCodeInRect(CPoint(150, 48), hr), DEHT_TOPMIDDLE);
}

TEST(ForkJoinBarTest, PlainBlackBarWithoutProperties) {
    RecordingDiagramDialogs diagramDialogs;
    CHForkJoinNode bar;
    bar.setRect(10, 10, 60, 14);
    bar.showProperties(nullptr, TRUE, 0);
    EXPECT_TRUE(diagramDialogs.calls.empty());
    bar.showPopupMenu(0, 0, nullptr);
    ASSERT_EQ(diagramDialogs.menus.size(), 1u);
    EXPECT_TRUE(diagramDialogs.menus[0].find(CMD_LINK));

    DiagramPicture picture(80, 30, kPaper);
    {
        DiagramDC dc(picture);
        bar.drawObject(dc, 1.0, 0);
    }
    // The bar fills exactly its rectangle: 50 by 4, or 200 black pixels.
    EXPECT_EQ(inkBox(picture, kPaper), CRect(10, 10, 60, 14));
    EXPECT_EQ(countColor(picture, RGB(0, 0, 0)), 50 * 4);
}

// A region of 200 by 150 is caught only on bands along its edges, so clicks inside reach the nodes
// it frames.
TEST(RegionTest, CaughtOnItsBandsAndMarkersOnly) {
    CInterruptibleRegion region;
    region.setRect(100, 100, 300, 250);
    struct Case {
        CPoint point;
        int code;
    };
    const Case cases[] = {
        {{130, 115}, DEHT_BODY},      // the 20-pixel top band
        {{130, 125}, DEHT_NONE},      // inside: reaches the nodes the region frames
        {{105, 175}, DEHT_BODY},      // the left band
        {{295, 175}, DEHT_BODY},      // the right band
        {{200, 245}, DEHT_BODY},      // the bottom band
        {{200, 235}, DEHT_NONE},      // above the bottom band
        {{100, 100}, DEHT_TOPLEFT},   // a marker overrides the band
        {{200, 100}, DEHT_TOPMIDDLE}, // ... as the editor resizes it
        {{300, 175}, DEHT_RIGHTMIDDLE}, {{96, 250}, DEHT_BOTTOMLEFT}, // outside, on a marker
        {{80, 175}, DEHT_NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(region.getHitCode(c.point), c.code) << c.point.x << "," << c.point.y;
        CExpansionRegion expansion;
        expansion.setRect(100, 100, 300, 250);
        // The expansion region must give the same code as the interruptible region at each point.
        EXPECT_EQ(expansion.getHitCode(c.point), c.code) << c.point.x << "," << c.point.y;
    }
}

TEST(RegionTest, RubberBandSelectsTheWholeRegionOrItsBorderNotTheInside) {
    CInterruptibleRegion region;
    region.setRect(100, 100, 300, 250);
    struct Case {
        const char* what;
        CRect band;
        BOOL selects;
    };
    // The band selects when it covers the whole region or touches only the bottom band; one that
    // also takes in the inside, or covers only nodes within, does not.
    const Case cases[] = {
        {"round nodes inside", CRect(130, 140, 220, 200), FALSE},
        {"the whole region", CRect(90, 90, 310, 260), TRUE},
        {"drawn backwards over the whole region", CRect(310, 260, 90, 90), TRUE},
        {"only the bottom band", CRect(150, 245, 250, 280), TRUE},
        {"the band and the inside", CRect(150, 200, 250, 280), FALSE},
        {"nowhere near", CRect(0, 0, 50, 50), FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(region.isInsideRect(c.band), c.selects) << c.what;
}

TEST(RegionTest, LinksPopupsPropertiesAndCopies) {
    RecordingDiagramDialogs diagramDialogs;
    WorkflowTestDialogs dialogs;

    CExpansionRegion expansion;
    expansion.setRect(100, 100, 300, 200);
    // A new expansion region starts with this placeholder caption and a minimum of 120 by 60.
    EXPECT_EQ(expansion.getTitle(), "For each <object> in parallel");
    EXPECT_EQ(expansion.getMinimumSize(), CSize(120, 60));
    EXPECT_EQ(expansion.getAllowedLinks(), 0x33);
    // Left and right links lie 6 outside the sides at mid height 150; START and END lie 6 inside
    // them; the top answers (-1,-1).
    EXPECT_EQ(expansion.getLinkPosition(LINK_LEFT), CPoint(94, 150));
    EXPECT_EQ(expansion.getLinkPosition(LINK_RIGHT), CPoint(306, 150));
    EXPECT_EQ(expansion.getLinkPosition(LINK_START), CPoint(106, 150));
    EXPECT_EQ(expansion.getLinkPosition(LINK_END), CPoint(294, 150));
    EXPECT_EQ(expansion.getLinkPosition(LINK_TOP), CPoint(-1, -1));
    expansion.setTitleL2("Pour chaque objet");
    // A clone keeps the caption in the second language.
    EXPECT_EQ(expansion.clone(FALSE)->getTitleL2(), "Pour chaque objet");
    // Its captions are edited in the entity's own modeless dialog.
    expansion.showProperties(nullptr, TRUE, 0);
    // Only one dialog opens, the modeless one numbered 136.
    EXPECT_EQ(diagramDialogs.calls, (std::vector<std::string>{"modeless 136"}));

    CInterruptibleRegion region;
    // An interruptible region has a 90 by 36 minimum and takes no links, so its menu lacks the
    // link command.
    EXPECT_EQ(region.getMinimumSize(), CSize(90, 36));
    EXPECT_EQ(region.getAllowedLinks(), 0);
    EXPECT_EQ(region.getLinkPosition(LINK_LEFT), CPoint(-1, -1));
    region.setStyle(1);
    EXPECT_EQ(dynamic_cast<CInterruptibleRegion&>(*region.clone(TRUE)).getStyle(), 1);
    region.showPopupMenu(0, 0, nullptr);
    ASSERT_EQ(diagramDialogs.menus.size(), 1u);
    EXPECT_FALSE(diagramDialogs.menus[0].find(CMD_LINK));
    EXPECT_TRUE(diagramDialogs.menus[0].find(CMD_PROPERTIES));
    // The style dialog; the window is redrawn after OK only.
    region.showProperties(nullptr, TRUE, 1);
    dialogs.graphicalAnswer = IDOK;
    region.showProperties(nullptr, TRUE, 0);
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"region", "region", "redraw"}));
}

// The pixels of the outline's top line between the corners, as '#' for ink.
std::string topLine(CInterruptibleRegion& region) {
    DiagramPicture picture(200, 80, kPaper);
    {
        DiagramDC dc(picture);
        region.drawObject(dc, 1.0, 0);
    }
    std::string row;
    // Row 10 is the top edge; x 22 to 57 gives 36 pixels clear of the corners.
    for (int x = 22; x < 58; ++x)
        row += picture.pixel(x, 10) == kPaper ? '.' : '#';
    return row;
}

TEST(RegionTest, DottedRegionAgainstDashDotGroup) {
    CInterruptibleRegion region;
    region.setRect(10, 10, 190, 70);
    const std::string dotted = topLine(region);
    region.setStyle(CInterruptibleRegion::kBpmnGroup);
    const std::string dashDot = topLine(region);
    region.setStyle(5); // any other style draws as a group
    EXPECT_EQ(topLine(region), dashDot);
    // The dotted region draws 3 on, 3 off; the group draws a dash of 9, a gap of 6, a dot of 3 and
    // a gap of 6.
    EXPECT_EQ(dotted, "###...###...###...###...###...###...");
    EXPECT_EQ(dashDot, "#########......###......#########...");
}

TEST(RegionTest, ExpansionRegionPinsCaptionAndHandles) {
    CExpansionRegion expansion;
    expansion.setRect(40, 20, 240, 120);
    expansion.setTitleL2("Pour chaque commande");
    DiagramPicture first(300, 150, kPaper), second(300, 150, kPaper);
    {
        DiagramDC dc(first);
        expansion.drawObject(dc, 1.0, 0);
        DiagramDC dc2(second);
        expansion.drawObject(dc2, 1.0, 1);
    }
    // Four pin boxes on each side, 12 wide, centred on the side, 6 high
    // from 12 above the middle (70) to 12 below it.
    std::string pin;
    // Rows 0 and 5 of each 6-row pin box are solid across 12 pixels; the rows between show only
    // its two sides; the 13th column must be blank.
    for (int y = 58; y < 82; ++y)
        pin += (y - 58) % 6 == 0 || (y - 58) % 6 == 5 ? "############.\n" : "#..........#.\n";
    EXPECT_EQ(pixelRows(first, RGB(0, 0, 0), CRect(34, 58, 47, 82)), pin);
    EXPECT_EQ(pixelRows(first, RGB(0, 0, 0), CRect(234, 58, 247, 82)), pin);
    // The caption of the language shown.
    const CRect caption(60, 28, 220, 112);
    EXPECT_TRUE(hasInk(first, caption));
    // Languages 0 and 1 draw different captions in the same place.
    EXPECT_NE(pixelRows(first, RGB(0, 0, 0), caption), pixelRows(second, RGB(0, 0, 0), caption));
    // Unselected, no yellow handle pixel appears; selected, at least 64 do.
    EXPECT_EQ(countColor(first, RGB(255, 255, 128)), 0);
    expansion.select(TRUE);
    DiagramPicture selected(300, 150, kPaper);
    {
        DiagramDC dc(selected);
        expansion.drawObject(dc, 1.0, 0);
    }
    EXPECT_GE(countColor(selected, RGB(255, 255, 128)), 4 * 16);
}

} // namespace
