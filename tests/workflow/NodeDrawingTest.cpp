// The work product, role and swimlane nodes drawn offscreen: pixels where
// each representation puts them, pictures at their own size, custom bitmaps
// measured outside paint and read once, the lanes' borders, headers and
// fills, and the clickable areas a save writes for them.

#include "../generator/PagesProject.h"
#include "CActivityBox.h"
#include "CFlowchartEditor.h"
#include "CFlowchartEntityContainer.h"
#include "CRoleBox.h"
#include "CWPBox.h"
#include "DiagramDC.h"
#include "DiagramPicture.h"
#include "NodePictures.h"
#include "NotationColors.h"
#include "PictureProbe.h"
#include "SiteImageExport.h"
#include "Swimlane.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The background of every drawn picture; inkIn and the ink checks treat any other colour as ink.
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The inner scope ends the DC's life before the picture is returned.
DiagramPicture drawn(CDiagramEntity& node, int width = 240, int height = 160, double zoom = 1.0,
                     int language = 0) {
    DiagramPicture picture(width, height, kPaper);
    {
        DiagramDC dc(picture);
        node.drawObject(dc, zoom, language);
    }
    return picture;
}

// The smallest rectangle holding the pixels of the area that are not paper.
CRect inkIn(const DiagramPicture& picture, CRect area) {
    // Starts empty and grows by each non-paper pixel, so an all-paper area gives an empty
    // rectangle.
    CRect box;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (picture.pixel(x, y) != kPaper)
                box = box | CRect(x, y, x + 1, y + 1);
    return box;
}

// Counts pixels of the area whose colours differ, so 0 means the two drawings are identical there.
int differingPixels(const DiagramPicture& a, const DiagramPicture& b, CRect area) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Sums the absolute differences of the low three bytes, red, green and blue, so the result runs
// from 0 to 765; for example RGB(0, 0, 160) against RGB(0, 0, 40) gives 120.
int distance(COLORREF a, COLORREF b) {
    int sum = 0;
    for (int shift : {0, 8, 16})
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum;
}

TEST(NodePicturesTest, EveryPictureHasItsSize) {
    const std::pair<int, CSize> pictures[] = {{0, {42, 42}},  {1, {42, 42}},  {2, {42, 42}},  {10, {30, 30}},
                                              {11, {30, 30}}, {12, {30, 35}}, {13, {40, 40}}, {14, {59, 35}}};
    for (const auto& [index, size] : pictures) {
        const DiagramPicture& picture = NodePictures::workProductPicture(index);
        EXPECT_EQ(CSize(picture.width(), picture.height()), size) << index;
    }
    // Index 3 has no picture of its own, and neither does role kind 4.
    EXPECT_TRUE(NodePictures::workProductPicture(3).isNull());
    for (int kind = 1; kind <= 3; ++kind) {
        EXPECT_EQ(NodePictures::rolePerson(kind).width(), 42);
        EXPECT_EQ(NodePictures::rolePerson(kind).height(), 36);
    }
    EXPECT_TRUE(NodePictures::rolePerson(4).isNull());
}

TEST(WorkProductDrawingTest, ArtisticPictureKeepsItsSizeAtEveryZoom) {
    CWPBox box;
    box.setPicture(14);
    box.setRepresentation(CWPBox::kArtistic);
    box.setTitle("Board");
    box.setRect(20, 10, 100, 80);
    for (double zoom : {1.0, 2.0}) {
        // At zoom 2 the rectangle becomes (40, 20, 200, 160), so the board's left is 40 + (160 -
        // 59) / 2 = 90; at zoom 1 it is 20 + (80 - 59) / 2 = 30.
        const DiagramPicture picture = drawn(box, 240, 200, zoom);
        const CRect rect(static_cast<int>(20 * zoom + 0.5), static_cast<int>(10 * zoom + 0.5),
                         static_cast<int>(100 * zoom + 0.5), static_cast<int>(80 * zoom + 0.5));
        const int x = rect.left + (rect.Width() - 59) / 2;
        const CRect ink = inkBox(picture, kPaper);
        // The board is 59 x 35 at any zoom; the caption goes below it.
        EXPECT_GE(ink.left, x) << zoom;
        EXPECT_LE(ink.left, x + 2) << zoom;
        EXPECT_GE(ink.top, rect.top) << zoom;
        EXPECT_LE(ink.top, rect.top + 3) << zoom;
        // Nothing to the right of the board over its 35-pixel height, so it is not stretched to
        // the zoomed rectangle.
        EXPECT_FALSE(hasInk(picture, CRect(x + 59, rect.top, x + 70, rect.top + 35))) << zoom;
        // The caption starts 2 pixels below the 35-pixel board.
        EXPECT_TRUE(hasInk(picture, CRect(rect.left, rect.top + 37, rect.right, rect.bottom))) << zoom;
    }
    box.select(TRUE);
    const DiagramPicture selected = drawn(box);
    EXPECT_GT(countColor(selected, RGB(128, 128, 128)), 20) << "white on grey while selected";
    // The link handles at the picture's left and right ends, half its height down.
    EXPECT_EQ(selected.pixel(30, 27), RGB(255, 255, 128));
    EXPECT_EQ(selected.pixel(89, 27), RGB(255, 255, 128));
}

// An artistic node whose picture index has no picture of its own (a colour
// set kept from a UML look) shows the picture it had: the blue page when
// fresh, the last picture set otherwise.
TEST(WorkProductDrawingTest, ArtisticIndexWithoutPictureKeepsThePictureItHad) {
    // Sets each picture in turn and only then the artistic representation, so an index without a
    // picture meets the picture set before it.
    auto artistic = [](std::initializer_list<int> pictures) {
        CWPBox box;
        for (int picture : pictures)
            box.setPicture(picture);
        box.setRepresentation(CWPBox::kArtistic);
        box.setTitle("Plan");
        box.setRect(20, 10, 100, 90);
        return drawn(box);
    };
    // A 42 x 42 picture centred in the 80-wide node: 20 + (80 - 42) / 2 = 39, so x 39 to 81 and y
    // 10 to 52.
    const CRect pictureBox(39, 10, 81, 52);
    const struct {
        const char* what;
        std::initializer_list<int> pictures;
        int shown;
    } cases[] = {
        {"fresh, index 5", {5}, 1},
        {"fresh, index -3", {-3}, 1},
        {"the green page, then index 7", {2, 7}, 2},
    };
    for (const auto& c : cases) {
        const DiagramPicture picture = artistic(c.pictures);
        EXPECT_TRUE(hasInk(picture, pictureBox)) << c.what;
        // No pixel may differ from a node drawn with the expected picture, so the kept picture is
        // drawn just as that one is, caption included.
        EXPECT_EQ(differingPixels(picture, artistic({c.shown}), CRect(0, 0, 240, 160)), 0) << c.what;
    }
}

TEST(WorkProductDrawingTest, ShapesOfTheUmlAndBpmnRepresentations) {
    // Colours are checked against scheme 0, which picture 0 selects in every case below.
    const NotationScheme& red = NotationColors::scheme(0);
    // Node (20, 10, 100, 80): page D = (45, 10, 77, 50), cylinder box (44, 10, 76, 48).
    auto node = [](int kind) {
        auto box = std::make_unique<CWPBox>();
        box->setPicture(0);
        box->setRepresentation(kind);
        box->setTitle("");
        box->setRect(20, 10, 100, 80);
        return box;
    };
    {
        auto box = node(CWPBox::kObjectNode);
        const DiagramPicture p = drawn(*box);
        // The fill is a gradient, so its corners are checked within a distance of 40 rather than
        // for exact colours.
        EXPECT_LT(distance(p.pixel(24, 76), red.dark), 40) << "dark at the bottom left";
        EXPECT_LT(distance(p.pixel(96, 12), red.light), 40) << "light at the top right";
        EXPECT_EQ(p.pixel(60, 10), red.outline) << "the outline";
        EXPECT_EQ(p.pixel(21, 40), RGB(150, 150, 150)) << "the shadow on the left";
    }
    // All page kinds share the page's outline and fold. Kinds 3, 7 and 8 add the bars, 4 and 7 the
    // arrow's outline only, and 5 and 8 a filled arrow.
    for (int kind : {2, 3, 4, 5, 7, 8}) {
        auto box = node(kind);
        const DiagramPicture p = drawn(*box);
        EXPECT_EQ(p.pixel(76, 11), kPaper) << kind << ": the cut corner shows the paper";
        EXPECT_EQ(p.pixel(45, 30), red.outline) << kind << ": the page's left edge";
        EXPECT_EQ(p.pixel(70, 22), red.outline) << kind << ": the fold";
        EXPECT_FALSE(hasInk(p, CRect(80, 10, 100, 80))) << kind << ": the page is 32 wide";
        const bool collection = kind == 3 || kind == 7 || kind == 8;
        EXPECT_EQ(p.pixel(61, 45) == kBlack, collection) << kind << ": the bars";
        const bool input = kind == 4 || kind == 7, output = kind == 5 || kind == 8;
        EXPECT_EQ(p.pixel(52, 22) == kBlack, output) << kind << ": the arrow's inside";
        EXPECT_EQ(p.pixel(49, 20) == kBlack, input || output) << kind << ": the arrow's outline";
    }
    {
        auto box = node(CWPBox::kDataStore);
        const DiagramPicture p = drawn(*box);
        EXPECT_EQ(p.pixel(60, 13), red.light) << "the lid";
        EXPECT_EQ(p.pixel(60, 35), red.dark) << "the body";
        // The cylinder stays inside its own 32-wide box, with no ink left of x 43.
        EXPECT_FALSE(hasInk(p, CRect(20, 10, 43, 48)));
    }
    {
        auto box = node(CWPBox::kWideDataStore);
        const DiagramPicture p = drawn(*box);
        EXPECT_EQ(p.pixel(60, 14), red.light) << "the lid over the whole width";
        EXPECT_EQ(p.pixel(22, 50), red.dark) << "the body over the whole width";
    }
}

TEST(WorkProductDrawingTest, CustomBitmapIsMeasuredOutsidePaintAndReadOnce) {
    PagesProject project;
    project.open();
    Item* owner = project.item("N19");
    DiagramPicture shape(30, 20, RGB(0, 128, 255));
    ASSERT_TRUE(shape.savePng(project.dir / "proj/site/Delivery/shape.png"));
    ASSERT_TRUE(shape.savePng(project.dir / "proj/site/outside.png"));
    // Larger than a picture may be: its header says so, and it is not decoded.
    DiagramPicture huge(4001, 2, RGB(0, 128, 255));
    ASSERT_TRUE(huge.savePng(project.dir / "proj/site/Delivery/huge.png"));
    DiagramPicture largest(4000, 2, RGB(0, 128, 255));
    ASSERT_TRUE(largest.savePng(project.dir / "proj/site/Delivery/largest.png"));

    struct Case {
        const char* name;
        bool drawn;
        CSize minimum;
        CPoint probe; // a pixel of the picture when drawn
    };
    // Only shape.png and largest.png draw; every other name keeps the 32 x 54 minimum and leaves
    // the node blank. The last two rows probe y 20, the picture being only 2 pixels tall at the
    // top.
    const Case cases[] = {
        {"shape.png", true, {30, 34}, {60, 30}},       {"missing.png", false, {32, 54}, {60, 30}},
        {"../outside.png", false, {32, 54}, {60, 30}}, {"..\\outside.png", false, {32, 54}, {60, 30}},
        {"sub/shape.png", false, {32, 54}, {60, 30}},  {"huge.png", false, {32, 54}, {60, 20}},
        {"largest.png", true, {4000, 16}, {60, 20}},
    };
    for (const Case& c : cases) {
        // A new container per case, so each node is measured for the first time when it is added.
        CFlowchartEntityContainer container;
        auto made = std::make_unique<CWPBox>(project.manager.get());
        CWPBox& box = *made;
        box.setRepresentation(CWPBox::kCustomBitmap);
        box.setCustomBitmap(c.name);
        box.setTitle("Picture");
        box.setRect(20, 20, 110, 90);
        // Without its owner the node knows no folder: nothing is measured yet.
        EXPECT_EQ(box.getMinimumSize(), CSize(32, 54)) << c.name;
        box.setOwner(owner);
        const DiagramPicture before = drawn(box);
        // Drawing with an owner still leaves the minimum unchanged; only adding the node to the
        // container changes it.
        EXPECT_EQ(box.getMinimumSize(), CSize(32, 54)) << c.name << ": paint sets no limits";
        // Joining the diagram measures it.
        container.add(std::move(made));
        EXPECT_EQ(box.getMinimumSize(), c.minimum) << c.name;
        const DiagramPicture picture = drawn(box);
        EXPECT_EQ(picture.pixel(c.probe.x, c.probe.y) == RGB(0, 128, 255), c.drawn) << c.name;
        // A picture that does not load leaves the node blank, caption and all.
        EXPECT_EQ(hasInk(picture, CRect(0, 0, 240, 160)), c.drawn) << c.name;
    }

    // Many nodes of one file, drawn again and again: the file is read once.
    const long reads = DiagramPicture::fileReads();
    std::vector<std::unique_ptr<CWPBox>> boxes;
    DiagramPicture sheet(240, 160, kPaper);
    DiagramDC dc(sheet);
    std::filesystem::last_write_time(project.dir / "proj/site/Delivery/shape.png",
                                     std::filesystem::file_time_type::clock::now());
    for (int i = 0; i < 20; ++i) {
        auto box = std::make_unique<CWPBox>(project.manager.get());
        box->setOwner(owner);
        box->setRepresentation(CWPBox::kCustomBitmap);
        box->setCustomBitmap("shape.png");
        box->setRect(i, i, i + 60, i + 60);
        box->drawObject(dc, 1.0, 0);
        box->drawObject(dc, 2.0, 1);
        boxes.push_back(std::move(box));
    }
    EXPECT_EQ(DiagramPicture::fileReads() - reads, 1);
}

// The activity box's picture too: painting it sets no limits.
TEST(WorkProductDrawingTest, AnActivitysCustomBitmapIsMeasuredWhenItJoinsTheDiagram) {
    PagesProject project;
    project.open();
    DiagramPicture shape(30, 20, RGB(0, 128, 255));
    ASSERT_TRUE(shape.savePng(project.dir / "proj/site/Delivery/shape.png"));
    CFlowchartEntityContainer container;
    auto made = std::make_unique<CActivityBox>(project.manager.get());
    CActivityBox& box = *made;
    box.setNotationKind(CActivityBox::kCustomBitmap);
    box.setCustomBitmap("shape.png");
    box.setRect(20, 20, 110, 90);
    box.setOwner(project.item("N19"));
    const DiagramPicture picture = drawn(box);
    EXPECT_EQ(picture.pixel(60, 30), RGB(0, 128, 255));
    // Before the node joins a container its minimum is 38 x 24 even though the picture has already
    // been drawn; joining gives 30 x 34.
    EXPECT_EQ(box.getMinimumSize(), CSize(38, 24)) << "paint sets no limits";
    container.add(std::move(made));
    EXPECT_EQ(box.getMinimumSize(), CSize(30, 34));
}

TEST(WorkProductDrawingTest, EmptyCustomBitmapLooksLikeTheObjectNode) {
    CWPBox custom;
    custom.setPicture(2);
    custom.setRepresentation(CWPBox::kCustomBitmap);
    custom.setTitle("Same");
    custom.setRect(20, 10, 100, 80);
    CWPBox object;
    object.setPicture(2);
    object.setRepresentation(CWPBox::kObjectNode);
    object.setTitle("Same");
    object.setRect(20, 10, 100, 80);
    const DiagramPicture a = drawn(custom), b = drawn(object);
    // The rows of black pixels must match, so caption and outline lie where the object node puts
    // them.
    EXPECT_TRUE(pixelRows(a, kBlack, CRect(0, 0, 240, 160)) == pixelRows(b, kBlack, CRect(0, 0, 240, 160)));
    EXPECT_EQ(a.pixel(60, 10), b.pixel(60, 10));
    // The 32-wide box centred in the 80-wide node starts at 20 + 24 = 44, and half of its 40-pixel
    // height below the top at 10 is 30.
    EXPECT_EQ(custom.getLinkPosition(LINK_LEFT), CPoint(44, 30)) << "where the 32 x 40 box would have it";
}

TEST(RoleDrawingTest, EachKindShowsItsPersonAndOthersTheFirst) {
    auto draw = [](int kind) {
        CRoleBox role;
        role.setTitle("Tester");
        role.setRect(20, 10, 100, 90);
        role.setRoleKind(kind);
        return drawn(role);
    };
    // The 42 x 36 person centred in the 80-wide node: x 39 to 81, y 10 to 46.
    const CRect person(39, 10, 81, 46);
    const DiagramPicture first = draw(1), second = draw(2), third = draw(3);
    EXPECT_TRUE(hasInk(first, person));
    EXPECT_FALSE(hasInk(first, CRect(20, 10, 39, 46)));
    EXPECT_TRUE(hasInk(first, CRect(20, 48, 100, 90))) << "the caption below";
    // Each kind must change more than 20 pixels of the person, so kinds 2 and 3 do not just
    // recolour the first.
    EXPECT_GT(differingPixels(first, second, person), 20);
    EXPECT_GT(differingPixels(first, third, person), 20);
    EXPECT_NE(countColor(first, RGB(200, 65, 59)), 0) << "the red tie";
    EXPECT_EQ(countColor(second, RGB(200, 65, 59)), 0);
    EXPECT_NE(countColor(third, RGB(242, 194, 27)), 0) << "the hard hat";

    // One node drawing kind 3, then a kind outside 1-3: the first person.
    CRoleBox role;
    role.setTitle("Tester");
    role.setRect(20, 10, 100, 90);
    role.setRoleKind(3);
    // Kind 3 is drawn first, so the kinds outside 1 to 3 that follow cannot pass by reusing the
    // previous person; each must match kind 1 exactly.
    drawn(role);
    for (int outside : {4, 0, -1}) {
        role.setRoleKind(outside);
        const DiagramPicture picture = drawn(role);
        EXPECT_EQ(differingPixels(picture, first, person), 0) << outside;
    }
}

// A lane (20, 20, 220, 120) with a one-line title.
std::unique_ptr<Swimlane> makeLane(int orientation, int kind, const char* title = "Sales") {
    // Lanes built here are not tied to a project, so only the given title sets the header.
    auto lane = std::make_unique<Swimlane>();
    lane->setTitle(title);
    lane->setOrientation(orientation);
    lane->setLaneKind(kind);
    lane->setRect(20, 20, 220, 120);
    return lane;
}

TEST(SwimlaneDrawingTest, UmlLanesStayOpenAtTheirFarEndAndPoolsAreClosed) {
    struct Case {
        int orientation;
        int kind;
        bool farEnd;
        bool separator;
    };
    // Only the UML swimlane leaves its far end open, and only the BPMN lane draws no separator
    // between header and body.
    const Case cases[] = {
        {Swimlane::kHorizontal, Swimlane::kUmlSwimlane, false, true},
        {Swimlane::kHorizontal, Swimlane::kBpmnPool, true, true},
        {Swimlane::kHorizontal, Swimlane::kBpmnLane, true, false},
        {Swimlane::kVertical, Swimlane::kUmlSwimlane, false, true},
        {Swimlane::kVertical, Swimlane::kBpmnPool, true, true},
        {Swimlane::kVertical, Swimlane::kBpmnLane, true, false},
    };
    for (const Case& c : cases) {
        const auto lOwned = makeLane(c.orientation, c.kind);
        Swimlane& l = *lOwned;
        const DiagramPicture p = drawn(l);
        const Swimlane::Header& header = l.layoutHeader(1.0, 0);
        const bool horizontal = c.orientation == Swimlane::kHorizontal;
        EXPECT_EQ(p.pixel(20, 70), kBlack) << c.kind;
        EXPECT_EQ(p.pixel(120, 20), kBlack) << c.kind;
        // The far end is the right border of a horizontal lane and the bottom border of a vertical
        // one.
        const CPoint farEnd = horizontal ? CPoint(220, 70) : CPoint(120, 120);
        EXPECT_EQ(p.pixel(farEnd.x, farEnd.y) == kBlack, c.farEnd) << c.orientation << " " << c.kind;
        const CPoint separator =
            horizontal ? CPoint(20 + header.width, 100) : CPoint(200, 20 + header.height + 2);
        EXPECT_EQ(p.pixel(separator.x, separator.y) == kBlack, c.separator) << c.orientation << " " << c.kind;
        EXPECT_FALSE(hasInk(p, CRect(150, 90, 200, 110))) << "the body is left to what lies on it";
    }
}

TEST(SwimlaneDrawingTest, HeaderColumnsRunUpwardsAndLongWordsStandAlone) {
    const auto lOwned = makeLane(Swimlane::kHorizontal, Swimlane::kBpmnPool,
                                 "Customer service desk Supercalifragilisticexpialidociously");
    Swimlane& l = *lOwned;
    const Swimlane::Header& header = l.layoutHeader(1.0, 0);
    // 100 - 2 x 8 pixels a column: the long word alone, longer than the limit.
    ASSERT_EQ(header.columns.size(), 3u);
    EXPECT_EQ(header.columns[0].text, "Customer");
    EXPECT_EQ(header.columns[1].text, "service desk");
    EXPECT_EQ(header.columns[2].text, "Supercalifragilisticexpialidociously");
    EXPECT_GT(header.columns[2].length, 84);
    EXPECT_EQ(header.columns[0].x, 8);
    const int step = header.columns[1].x - header.columns[0].x;
    // Assumes evenly spaced columns: an 8-pixel margin plus three steps.
    EXPECT_EQ(header.width, 8 + 3 * step);
    const DiagramPicture p = drawn(l);
    // Each column is centred on the lane's height, the text across the column.
    const CRect first = inkIn(p, CRect(21, 21, 20 + header.columns[1].x, 119));
    EXPECT_GE(first.left, 28);
    // The lane runs from y 20 to 120, so a centred column has its middle within 2 pixels of 70.
    EXPECT_LE(std::abs((first.top + first.bottom) / 2 - 70), 2);
    EXPECT_GT(first.Height(), first.Width()) << "the text runs upwards";
    EXPECT_EQ(l.getHitCode(CPoint(20 + header.width - 2, 70)), DEHT_BODY);
    EXPECT_EQ(l.getHitCode(CPoint(20 + header.width + 4, 70)), DEHT_NONE);
}

TEST(SwimlaneDrawingTest, FillsTheBodyAndTheHeaderWhenColoured) {
    const auto plainOwned = makeLane(Swimlane::kVertical, Swimlane::kBpmnPool);
    Swimlane& plain = *plainOwned;
    const DiagramPicture white = drawn(plain);
    EXPECT_EQ(countColor(white, RGB(200, 220, 255)), 0);

    const auto colouredOwned = makeLane(Swimlane::kVertical, Swimlane::kBpmnPool);
    Swimlane& coloured = *colouredOwned;
    coloured.setBodyColor(240, 240, 200);
    coloured.setHeaderColor(200, 220, 255);
    coloured.setTextColor(0, 0, 160);
    const DiagramPicture p = drawn(coloured);
    const int h = coloured.layoutHeader(1.0, 0).height;
    EXPECT_EQ(p.pixel(30, 25), RGB(200, 220, 255)) << "the header band";
    EXPECT_EQ(p.pixel(30, 20 + h + 10), RGB(240, 240, 200)) << "the body";
    EXPECT_EQ(p.pixel(219, 25), RGB(200, 220, 255)) << "the band reaches the right border";
    // Counts header pixels within a distance of 120 of the text colour, so blended text edges
    // count too.
    int text = 0;
    for (int y = 21; y < 20 + h; ++y)
        for (int x = 21; x < 219; ++x)
            text += distance(p.pixel(x, y), RGB(0, 0, 160)) < 120;
    EXPECT_GT(text, 10) << "the text over the fill";

    const auto lanesOwned = makeLane(Swimlane::kVertical, Swimlane::kBpmnLane);
    Swimlane& lanes = *lanesOwned;
    lanes.setHeaderColor(200, 220, 255);
    lanes.setBodyColor(240, 240, 200);
    const DiagramPicture q = drawn(lanes);
    // The colours are set here as well, so this checks only the lane kind, not a missing colour.
    EXPECT_EQ(countColor(q, RGB(200, 220, 255)), 0) << "a BPMN lane gets no header fill";

    const auto manyOwned = makeLane(Swimlane::kVertical, Swimlane::kBpmnPool);
    Swimlane& many = *manyOwned;
    many.setMultiInstance(1);
    const DiagramPicture m = drawn(many);
    // A box around the bottom middle of the lane, x 113 to 127 around 120 and y 105 to 118 above
    // the bottom at 120.
    EXPECT_TRUE(hasInk(m, CRect(113, 105, 127, 118))) << "the multi-instance marker";
}

TEST(SwimlaneDrawingTest, HeaderHeightFollowsTheTitle) {
    const auto lOwned = makeLane(Swimlane::kVertical, Swimlane::kUmlSwimlane);
    Swimlane& l = *lOwned;
    // One line of the default font gives a 20-pixel header.
    EXPECT_EQ(l.layoutHeader(1.0, 0).height, 20);
    l.setFontSize(30);
    const int tall = l.layoutHeader(1.0, 0).height;
    EXPECT_GT(tall, 30);
    l.setTitle("A title of many words that takes three lines or more in the lane");
    EXPECT_GT(l.layoutHeader(1.0, 0).height, 2 * tall);
    l.setTitleL2("Deux");
    // The language-1 title "Deux" fits on one line, so its height matches one line at size 30
    // whatever the first-language title is.
    EXPECT_EQ(l.layoutHeader(1.0, 1).height, tall) << "the language's own title";
}

// A save of a workflow holding each node bound to an item: its picture and
// its areas (the activity box's too).
TEST(NodeAreasTest, BoundNodesWriteTheirAreasAndLanesTheirHeaderBands) {
    PagesProject project;
    project.open();
    Item* workflow = project.item("N19");
    CFlowchartEntityContainer container;
    CFlowchartEditor editor(project.manager.get(), workflow);
    editor.setDiagramEntityContainer(&container);
    editor.setBackgroundColor(kPaper);

    auto add = [&](std::unique_ptr<ItemBoundNode> node, const char* uid, CRect rect) {
        if (uid)
            node->bindTo(project.item(uid));
        node->setRect(rect.left, rect.top, rect.right, rect.bottom);
        ItemBoundNode* raw = node.get();
        container.add(std::move(node));
        return raw;
    };
    auto across = std::make_unique<Swimlane>(project.manager.get());
    across->setOrientation(Swimlane::kHorizontal);
    // The horizontal lane's left 100 and top 50 are the smallest of all the nodes, and the
    // expected areas are shifted by that (100, 50): N6 at (200, 80, 260, 150) becomes (100, 30,
    // 160, 100).
    Swimlane* horizontal = static_cast<Swimlane*>(add(std::move(across), "N2", {100, 50, 500, 200}));
    Swimlane* vertical = static_cast<Swimlane*>(
        add(std::make_unique<Swimlane>(project.manager.get()), "N3", {100, 220, 300, 420}));
    add(std::make_unique<CWPBox>(project.manager.get()), "N6", {200, 80, 260, 150});
    add(std::make_unique<CRoleBox>(project.manager.get()), "N2", {320, 80, 380, 160});
    add(std::make_unique<CActivityBox>(project.manager.get(), workflow), "N20", {220, 160, 310, 196});
    // Unbound, so it writes no area.
    add(std::make_unique<CWPBox>(project.manager.get()), nullptr, {400, 80, 460, 150});
    // Nodes whose items another user removed (uid "0") lead nowhere; the
    // lane keeps its key.
    add(std::make_unique<CWPBox>(project.manager.get()), "N10", {150, 260, 210, 340});
    ItemBoundNode* lost = add(std::make_unique<Swimlane>(project.manager.get()), "N11", {320, 220, 500, 300});

    // Drawn at zoom 2 in the other language before the save: the areas are the picture's.
    DiagramPicture screen(1200, 1000, kPaper);
    {
        DiagramDC dc(screen);
        // The drawing at zoom 2 in language 1 happens before the export, while the expected bands
        // use the zoom-1, language-0 header.
        editor.drawObjects(dc, 2.0, 1);
    }
    // Removed after the drawing, so the export finds them gone; neither appears in the expected
    // areas.
    project.item("N10")->setUid("0");
    project.item("N11")->setUid("0");

    SiteImageExport exporter(editor);
    ASSERT_TRUE(exporter.exportSiteImage(0));
    const int w = horizontal->layoutHeader(1.0, 0).width;
    const int h = vertical->layoutHeader(1.0, 0).height;
    ASSERT_GT(w, 8);
    ASSERT_EQ(h, 20);
    // A horizontal lane writes only its header column, x 0 to w over its full height; a vertical
    // lane writes its header band down to 2 pixels below the header, as its hit test does.
    const std::string expected = "N2;0;0;" + std::to_string(w) + ";150\r\n" + "N3;0;170;200;" +
                                 std::to_string(170 + h + 2) + "\r\n" + "N6;100;30;160;100\r\n" +
                                 "N2;220;30;280;110\r\n" + "N20;120;110;210;146\r\n";
    // Bytes 1 to 3 of a PNG file's signature read "PNG".
    EXPECT_EQ(project.read("site/Delivery/wf.png").substr(1, 3), "PNG");
    EXPECT_EQ(project.read("site/Delivery/map.data"), expected);
    // After the refresh the lane still holds N11 although it wrote no area.
    lost->refreshBinding();
    EXPECT_EQ(lost->getItemKey(), "N11");
}

// Every representation of each node on one sheet, saved for a look.
TEST(NodeDrawingTest, SheetsOfEveryRepresentation) {
    PagesProject project;
    project.open();
    DiagramPicture sheet(1000, 520, kPaper);
    {
        DiagramDC dc(sheet);
        int x = 10, y = 10;
        for (int kind = 0; kind <= 10; ++kind) {
            for (int variant : {0, 1}) {
                CWPBox box(project.manager.get());
                // Kind 0 shows pictures 1 and 14; the other kinds use pictures 0 and 4, one per
                // variant.
                box.setPicture(kind == 0 ? (variant ? 14 : 1) : variant * 4);
                box.setRepresentation(kind);
                box.setTitle(kind == 1 || kind == 10 ? "Plan de test valid\xe9" : "Test plan");
                box.setRect(x, y, x + 80, y + 80);
                box.select(variant == 1 && kind == 0);
                box.drawObject(dc, 1.0, 0);
                x += 90;
                // The row wraps once x passes 900; the role boxes continue on the row the work
                // products ended on.
                if (x > 900) {
                    x = 10;
                    y += 95;
                }
            }
        }
        for (int kind = 1; kind <= 3; ++kind) {
            CRoleBox role(project.manager.get());
            role.setRoleKind(kind);
            role.setTitle(kind == 1 ? "Project manager" : kind == 2 ? "Analyst" : "Site engineer");
            role.setRect(x, y, x + 80, y + 80);
            role.select(kind == 3);
            role.drawObject(dc, 1.0, 0);
            x += 90;
        }
    }
    EXPECT_TRUE(saveShot(sheet, "work-products-and-roles.png"));
    // At least a third of the sheet must stay paper.
    EXPECT_GT(countColor(sheet, kPaper), 1000 * 520 / 3);

    DiagramPicture lanes(1000, 560, kPaper);
    {
        DiagramDC dc(lanes);
        int x = 10;
        for (int kind : {0, 1, 2}) {
            Swimlane l(project.manager.get());
            l.setOrientation(Swimlane::kVertical);
            l.setLaneKind(kind);
            l.setTitle(kind == 0   ? "UML swimlane"
                       : kind == 1 ? "BPMN lane with a longer title"
                                   : "BPMN pool");
            // Only the pool is multi-instance, and only kinds 1 and 2 get colours below.
            l.setMultiInstance(kind == 2);
            if (kind > 0) {
                l.setHeaderColor(220, 232, 250);
                l.setBodyColor(250, 250, 240);
            }
            l.setRect(x, 10, x + 300, 250);
            l.drawObject(dc, 1.0, 0);
            Swimlane across(project.manager.get());
            across.setOrientation(Swimlane::kHorizontal);
            across.setLaneKind(kind);
            across.setTitle(kind == 0   ? "UML swimlane"
                            : kind == 1 ? "Customer service desk"
                                        : "Supplier pool");
            across.setBold(kind == 2);
            if (kind > 0) {
                across.setHeaderColor(250, 230, 210);
                across.setBodyColor(kind == 2 ? 250 : 255, 250, 245);
            }
            across.setRect(x, 280, x + 300, 420);
            across.select(kind == 2);
            across.drawObject(dc, 1.0, 0);
            x += 330;
        }
    }
    EXPECT_TRUE(saveShot(lanes, "swimlanes.png"));
    // The six lanes together must draw more than 1000 black pixels of outline and text.
    EXPECT_GT(countColor(lanes, kBlack), 1000);
}

} // namespace
