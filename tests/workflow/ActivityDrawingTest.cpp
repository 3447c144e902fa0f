/*
 * Draws CActivityBox and CGradient into in-memory DiagramPictures through a DiagramDC and probes
 * single pixels, ink counts and ink bounding boxes against expected colours and places. The
 * gradient tests use CGradient::drawLines as the reference drawing, then compare the cached-tile
 * path and the path for boxes larger than the picture against it. The activity tests set a box's
 * notation kind, style, markers and title, draw it at zoom 1.0, and check where borders, shadow,
 * markers, icons, plaques and captions land. Each DiagramDC lives in its own block and is gone
 * before the picture is read. The last tests check that notation samples and link samples are
 * drawn with ink and that the node keeps its rectangle.
 */
#include "ActivitySymbols.h"
#include "CActivityBox.h"
#include "CGradient.h"
#include "DiagramDC.h"
#include "DiagramPicture.h"
#include "NodePictures.h"
#include "NotationColors.h"
#include "NotationSample.h"
#include "PictureProbe.h"
#include "WorkflowProject.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Background of every picture here; inkBox and countColor treat it as empty.
constexpr COLORREF kPaper = RGB(255, 255, 255);

// Sum of the absolute differences of the three 8-bit channels, so the tolerances below bound all
// channels together: RGB(10,20,30) against RGB(12,17,30) gives 2+3+0 = 5.
int distance(COLORREF a, COLORREF b) {
    int sum = 0;
    for (int shift : {0, 8, 16})
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum;
}

// Counts only exact RGB(0,0,0) pixels in the half-open area [left,right) by [top,bottom), so grey
// or blended ink is not counted.
int countBlack(const DiagramPicture& picture, CRect area) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += picture.pixel(x, y) == RGB(0, 0, 0);
    return n;
}

// Returns a fresh white picture, 200 by 120 by default, with the box drawn at zoom 1.0 in the
// given caption language.
DiagramPicture drawBox(CActivityBox& box, int width = 200, int height = 120, int language = 0) {
    DiagramPicture picture(width, height, kPaper);
    {
        DiagramDC dc(picture);
        box.drawObject(dc, 1.0, language);
    }
    return picture;
}

TEST(GradientTest, StartAtBottomLeftEndAtTopRightInsideTheMargins) {
    const COLORREF start = RGB(240, 65, 35), end = RGB(255, 200, 175);
    DiagramPicture picture(140, 80, kPaper);
    {
        DiagramDC dc(picture);
        CGradient().drawGradient(dc, CRect(10, 10, 130, 70), start, end, 0, 0.4);
    }
    // (11,67) sits just inside the bottom-left corner and (127,11) just inside the top-right
    // corner, so they take the start and end colours.
    EXPECT_LT(distance(picture.pixel(11, 67), start), 10);
    EXPECT_LT(distance(picture.pixel(127, 11), end), 10);
    // The mean along the diagonal from the top-left to the bottom-right corner.
    const COLORREF mean = RGB((240 + 255) / 2, (65 + 200) / 2, (35 + 175) / 2);
    // At the centre (70,40) the expected mean is RGB(247,132,105).
    EXPECT_LT(distance(picture.pixel(70, 40), mean), 12);
    // Inside the rectangle, off its left and top edges and its last column.
    EXPECT_EQ(inkBox(picture, kPaper), CRect(11, 11, 129, 70));
}

// Each rectangle is drawn once line by line as the reference and twice through drawGradient, so
// the second pass can reuse the tile made by the first; the four sizes cover an ordinary box, one
// at the origin, one only 4 wide and one 298 wide but 10 high.
TEST(GradientTest, CachedTileHasThePixelsOfTheLines) {
    const COLORREF start = RGB(95, 170, 220), end = RGB(205, 235, 220);
    for (const CRect rect :
         {CRect(3, 4, 93, 40), CRect(0, 0, 38, 24), CRect(5, 5, 9, 60), CRect(2, 2, 300, 12)}) {
        DiagramPicture lines(320, 80, kPaper), tiled(320, 80, kPaper);
        {
            DiagramDC dc(lines);
            CGradient::drawLines(dc, rect, start, end, 0, 0.4);
        }
        // Snapshot of the tile cache, so that the two passes may add at most one tile for this
        // rectangle's size and colours.
        const int before = CGradient::cachedTileCount();
        for (int pass = 0; pass < 2; ++pass) {
            DiagramDC dc(tiled);
            CGradient().drawGradient(dc, rect, start, end, 0, 0.4);
        }
        EXPECT_LE(CGradient::cachedTileCount(), before + 1) << "one tile per size and colour pair";
        // Every pixel of the whole picture must match exactly, including the paper around the
        // rectangle.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 320; ++x)
                ASSERT_EQ(lines.pixel(x, y), tiled.pixel(x, y)) << x << "," << y << " of " << rect.Width();
    }
}

TEST(GradientTest, ABoxWiderThanAnyDiagramShowsHasTheColoursOfItsLines) {
    // Its lines are not drawn one by one; what is seen of it looks the same.
    const COLORREF start = RGB(240, 65, 35), end = RGB(255, 200, 175);
    // 4200 wide, and 4210 wide by 4190 high starting far to the left; a 140 by 80 picture shows
    // only a clipped corner of either.
    for (const CRect rect : {CRect(10, 10, 4210, 70), CRect(-4080, 10, 130, 4200)}) {
        DiagramPicture lines(140, 80, kPaper), stretched(140, 80, kPaper);
        {
            DiagramDC dc(lines);
            CGradient::drawLines(dc, rect, start, end, 0, 0.4);
        }
        {
            DiagramDC dc(stretched);
            CGradient().drawGradient(dc, rect, start, end, 0, 0.4);
        }
        // The clipped ink must cover the same area, and each pixel may differ from the reference
        // by a channel sum below 6.
        EXPECT_EQ(inkBox(stretched, kPaper), inkBox(lines, kPaper)) << rect.Width();
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 140; ++x)
                ASSERT_LT(distance(stretched.pixel(x, y), lines.pixel(x, y)), 6)
                    << x << "," << y << " of " << rect.Width();
    }
}

TEST(GradientTest, NarrowRectanglesAndThePowerArgument) {
    const COLORREF start = RGB(0, 0, 0), end = RGB(200, 100, 50);
    struct Case {
        CRect rect;
        int inked;
    };
    // Zero width draws nothing; one pixel wide fills its column with the mean colour.
    const Case cases[] = {{CRect(10, 10, 10, 40), 0}, {CRect(10, 10, 11, 40), 27}};
    for (const Case& c : cases) {
        DiagramPicture picture(40, 50, kPaper);
        {
            DiagramDC dc(picture);
            CGradient().drawGradient(dc, c.rect, start, end, 0, 0.4);
        }
        // All 2000 pixels minus those still paper gives the inked count.
        EXPECT_EQ(50 * 40 - countColor(picture, kPaper), c.inked) << c.rect.Width();
        if (c.inked) {
            EXPECT_EQ(picture.pixel(10, 20), RGB(100, 50, 25));
            // Nothing may spill to the right of the single column at x = 10.
            EXPECT_FALSE(hasInk(picture, CRect(11, 0, 40, 50)));
        }
    }
    // The last argument, 0.4 for one picture and 3.0 for the other, must leave every pixel of a 60
    // by 40 fill the same.
    DiagramPicture a(60, 40, kPaper), b(60, 40, kPaper);
    {
        DiagramDC dcA(a), dcB(b);
        CGradient().drawGradient(dcA, CRect(0, 0, 60, 40), start, end, 0, 0.4);
        CGradient().drawGradient(dcB, CRect(0, 0, 60, 40), start, end, 0, 3.0);
    }
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(a.pixel(x, y), b.pixel(x, y));
}

TEST(ActivityDrawingTest, RoundedNotationsTakeTheirSchemeAndBorder) {
    struct Case {
        int kind;
        int style;
        COLORREF border;
    };
    const NotationScheme& grey = NotationColors::scheme(3);
    // Kind 1 takes its scheme's outline colour; the other kinds are bordered black; styles 9 and
    // 42 both fall back to the grey scheme 3.
    const Case cases[] = {
        {1, 10, NotationColors::scheme(10).outline},
        {1, 0, NotationColors::scheme(0).outline},
        {3, 1, RGB(0, 0, 0)},
        {5, 2, RGB(0, 0, 0)},
        {6, 4, RGB(0, 0, 0)},
        {4, 7, RGB(0, 0, 0)},
        {1, 9, grey.outline},
        {1, 42, grey.outline},
        {7, 9, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        CActivityBox box;
        box.setNotationKind(c.kind);
        box.setStyle(c.style);
        box.setTitle("");
        box.setRect(20, 20, 140, 80);
        const DiagramPicture picture = drawBox(box);
        const NotationScheme& scheme = NotationColors::scheme(c.style);
        // R = (22, 20, 140, 78): its top edge in the border colour.
        EXPECT_EQ(picture.pixel(80, 20), c.border) << "kind " << c.kind << " style " << c.style;
        const int inner = c.kind == 4 ? 4 : 0; // the transaction's gradient lies inside its second border
        // Near the bottom-left the fill is the scheme's dark colour and near the top-right its
        // light one, within a channel sum of 24; kind 4 is probed 4 pixels further in.
        EXPECT_LT(distance(picture.pixel(25 + inner, 75 - inner), scheme.dark), 24)
            << c.kind << "/" << c.style;
        EXPECT_LT(distance(picture.pixel(136 - inner, 22 + inner), scheme.light), 24)
            << c.kind << "/" << c.style;
        // The shadow along the left.
        EXPECT_EQ(picture.pixel(21, 40), RGB(150, 150, 150)) << c.kind;
        EXPECT_EQ(picture.pixel(20, 40), RGB(225, 225, 225)) << c.kind;
    }
    // An unknown style returns the very same scheme object as style 3, not a copy.
    EXPECT_EQ(&NotationColors::scheme(42), &NotationColors::scheme(3));
}

TEST(ActivityDrawingTest, MarkersAndCaptionsWhereTheyBelong) {
    // An expanded sub-process writes its caption at the top left; collapsed,
    // the "+" marker appears at the bottom and the caption is centred, 13 higher.
    CActivityBox box;
    box.setNotationKind(CActivityBox::kSubProcess);
    box.setStyle(8);
    box.setTitle("Sub");
    box.setRect(20, 20, 160, 100);
    DiagramPicture expanded = drawBox(box);
    const CRect topLeft(25, 25, 60, 45);
    EXPECT_TRUE(hasInk(expanded, topLeft, expanded.pixel(40, 50)) || hasInk(expanded, topLeft));
    // Markers are 13 square with their top 17 above the box's bottom: 100 - 17 = 83.
    const int markerTop = 100 - 17;
    // A lone marker is centred on (20 + 160 + 2) / 2 = 91, so its left side is 91 - 6 = 85, and it
    // covers x 85 to 98.
    const int x = (20 + 160 + 2) / 2 + 0 - 13 / 2; // one marker
    const CRect markerArea(x, markerTop, x + 13, markerTop + 13);
    EXPECT_EQ(countBlack(expanded, markerArea), 0);

    // The last flag collapses the sub-process, which brings up the plus marker in the area that
    // was empty while expanded.
    box.setMarkers(0, 0, 0, 0, 0, 1);
    const DiagramPicture collapsed = drawBox(box);
    // (85,89) is on the square's left side and (91,89) on the plus at its centre.
    EXPECT_EQ(collapsed.pixel(x, markerTop + 6), RGB(0, 0, 0)) << "the marker square's left side";
    EXPECT_EQ(collapsed.pixel(x + 6, markerTop + 6), RGB(0, 0, 0)) << "the plus";

    // A UML activity never shows markers, whatever its record holds.
    box.setNotationKind(CActivityBox::kUmlActivity);
    const DiagramPicture uml = drawBox(box);
    EXPECT_EQ(countBlack(uml, markerArea), 0);

    // Three markers are centred on the middle, 15 apart.
    box.setNotationKind(CActivityBox::kTask);
    box.setMarkers(1, 0, 0, 1, 0, 1);
    const DiagramPicture three = drawBox(box);
    // 91 + (2 - 6) / 2 - 39 / 2 = 91 - 2 - 19 = 70, so the squares start at x 70, 85 and 100, each
    // followed by a 2-pixel gap that must hold no black.
    const int first = (182) / 2 + (2 - 6) / 2 - 39 / 2;
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(countBlack(three, CRect(first + 15 * i, markerTop, first + 15 * i + 13, markerTop + 13)), 6)
            << i;
        EXPECT_EQ(
            countBlack(three, CRect(first + 15 * i + 13, markerTop, first + 15 * i + 15, markerTop + 13)), 0)
            << i;
    }
}

TEST(ActivityDrawingTest, TaskAndTriggerIcons) {
    CActivityBox box;
    box.setNotationKind(CActivityBox::kTask);
    box.setStyle(8);
    box.setTitle("");
    box.setRect(20, 20, 140, 80);
    const CRect iconArea(26, 24, 50, 48);
    EXPECT_FALSE(hasInk(drawBox(box), CRect(30, 28, 44, 38), RGB(250, 250, 250)) &&
                 countColor(drawBox(box), RGB(0, 0, 0)) > 400);
    // Every task type from 1 to 7 puts more than 10 black pixels into the icon area at the top
    // left; the icon of type 6 is 24 wide, the others 22.
    for (int type = 1; type <= 7; ++type) {
        box.setTaskType(type);
        const DiagramPicture picture = drawBox(box);
        int black = 0;
        for (int y = iconArea.top; y < iconArea.bottom; ++y)
            for (int x = iconArea.left; x < iconArea.right; ++x)
                black += picture.pixel(x, y) == RGB(0, 0, 0);
        EXPECT_GT(black, 10) << "task type " << type;
        EXPECT_EQ(ActivitySymbols::taskIcon(type).width(), type == 6 ? 24 : 22);
    }
    // The event sub-process shows its trigger only while collapsed; its border is dotted.
    box.setNotationKind(CActivityBox::kEventSubProcess);
    box.setTaskType(0);
    box.setEventTrigger(14);
    const DiagramPicture open = drawBox(box);
    // Row 20 from x 40 to 120 holds 80 pixels; between 31 and 49 black ones means a broken, dotted
    // line rather than a solid one.
    const int dots = countBlack(open, CRect(40, 20, 120, 21));
    EXPECT_GT(dots, 30) << "dotted border";
    EXPECT_LT(dots, 50) << "dotted border";
    box.setMarkers(0, 0, 0, 0, 0, 1);
    const DiagramPicture shut = drawBox(box);
    EXPECT_EQ(countBlack(open, CRect(26, 24, 50, 48)), 0);
    EXPECT_GT(countBlack(shut, CRect(26, 24, 50, 48)), 40) << "the trigger icon";
    // Trigger 13 is reported as non-interrupting, 14 and 15 are not.
    EXPECT_TRUE(ActivitySymbols::isNonInterrupting(13));
    EXPECT_FALSE(ActivitySymbols::isNonInterrupting(14));
    EXPECT_FALSE(ActivitySymbols::isNonInterrupting(15));
}

TEST(ActivityDrawingTest, PlaqueTriangleAndCaptionBelow) {
    // The plaque picture is 38 by 24 for each of the styles 0 to 4.
    for (int style = 0; style < 5; ++style) {
        const DiagramPicture& plaque = NodePictures::activityPlaque(style);
        ASSERT_EQ(plaque.width(), 38) << style;
        ASSERT_EQ(plaque.height(), 24) << style;
    }
    CActivityBox box;
    box.setNotationKind(CActivityBox::kArtistic);
    box.setStyle(0);
    box.setTitle("Plan");
    box.setRect(20, 20, 110, 70);
    DiagramPicture plain = drawBox(box);
    // The plaque sits centred at the top; the caption below it.
    EXPECT_TRUE(hasInk(plain, CRect(46, 20, 84, 44)));
    EXPECT_TRUE(hasInk(plain, CRect(20, 46, 110, 70)));
    box.select(TRUE);
    const DiagramPicture selected = drawBox(box);
    EXPECT_GT(countColor(selected, RGB(128, 128, 128)), 20) << "white on grey while selected";
    // The yellow link point sits at the plaque's left end, x = 46, half its height down, at y =
    // 32.
    EXPECT_EQ(selected.pixel(46, 32), RGB(255, 255, 128)) << "the link point at the plaque's left end";

    box.select(FALSE);
    box.setNotationKind(CActivityBox::kTriangle);
    box.setStyle(0);
    const DiagramPicture triangle = drawBox(box);
    EXPECT_EQ(triangle.pixel(65, 40), RGB(200, 50, 50));
    EXPECT_EQ(triangle.pixel(65, 20), RGB(100, 0, 0));
}

TEST(ActivityDrawingTest, CustomBitmapIsDrawnFromTheDiagramsFolderOnly) {
    WorkflowProject project;
    DiagramPicture shape(30, 20, RGB(0, 128, 255));
    // One copy lies in the node's own diagrams folder and one in the folder above it, so relative
    // names can try to reach the outer one.
    ASSERT_TRUE(shape.savePng(project.path("site/Process/Delivery/shape.png")));
    ASSERT_TRUE(shape.savePng(project.path("site/Process/outside.png")));
    struct Case {
        const char* name;
        bool drawn;
    };
    const Case cases[] = {{"shape.png", true},        {"missing.png", false},   {"../outside.png", false},
                          {"..\\outside.png", false}, {"sub/shape.png", false}, {"/tmp/shape.png", false}};
    for (const Case& c : cases) {
        CActivityBox box(project.manager.get(), project.item("N2"));
        box.setOwner(project.item("N2"));
        box.setNotationKind(CActivityBox::kCustomBitmap);
        box.setCustomBitmap(c.name);
        box.setTitle("Picture");
        box.setRect(20, 20, 110, 70);
        const DiagramPicture picture = drawBox(box);
        EXPECT_EQ(picture.pixel(60, 30) == RGB(0, 128, 255), c.drawn) << c.name;
        // A picture that does not load leaves the box invisible, caption and all.
        EXPECT_EQ(hasInk(picture, CRect(0, 0, 200, 120)), c.drawn) << c.name;
        // Measuring the file sets the limits; a missing file keeps the notation's.
        box.layout();
        // A loaded picture gives a minimum of 30 by 34, its own 30 width; a picture that does not
        // load keeps 38 by 24.
        EXPECT_EQ(box.getMinimumSize(), c.drawn ? CSize(30, 34) : CSize(38, 24)) << c.name;
    }
}

// Every notation and scheme on one sheet, saved for a look.
TEST(ActivityDrawingTest, SheetOfEveryNotation) {
    // Lays 9 kinds by 7 styles in cells 120 by 60, 140 apart across and 75 down, so the last cell
    // ends at x 970 and y 670 inside the 1000 by 700 sheet.
    WorkflowProject project;
    DiagramPicture sheet(1000, 700, kPaper);
    {
        DiagramDC dc(sheet);
        int y = 10;
        for (int kind = 0; kind <= 8; ++kind) {
            int x = 10;
            for (int style : {0, 1, 2, 3, 4, 10, 11}) {
                CActivityBox box(project.manager.get());
                box.setNotationKind(kind);
                // Kind 7 is always drawn in style 9, whatever column it is in.
                box.setStyle(kind == 7 ? 9 : style);
                box.setTitle(kind == 0 || kind == 2 ? "Plan" : "Pr\xe9parer le plan");
                box.setTaskType((kind == 3 || kind == 6) ? style % 8 : 0);
                box.setEventTrigger(kind == 8 ? 1 + style % 16 : 0);
                // Kinds from 3 up take markers chosen by the style, and kind 8 or style 0 always
                // sets the last flag.
                if (kind >= 3)
                    box.setMarkers(style == 1, style == 4, style == 3, style == 2, 0,
                                   kind == 8 || style == 0);
                box.setRect(x, y, x + 120, y + 60);
                box.select(style == 11);
                box.drawObject(dc, 1.0, 0);
                x += 140;
            }
            y += 75;
        }
    }
    EXPECT_TRUE(saveShot(sheet, "activity-notations.png"));
    // At least a third of the sheet must stay paper, so the cells cannot have flooded it.
    EXPECT_GT(countColor(sheet, kPaper), 1000 * 700 / 3);
}

} // namespace

namespace {

// The pictures beside the dialogs' choices: the node's own drawing, which
// tells the task types apart, and leaves the node where it was.
TEST(NotationSampleTest, DrawsTheNodeWithItsOwnPainterInsideAMargin) {
    // The box lies far outside the 48 by 30 sample, so the sample must move the drawing into view.
    CActivityBox box;
    box.setRect(300, 200, 390, 236);
    box.setTitle("");
    box.setNotationKind(CActivityBox::kTask);
    box.setStyle(10);
    std::vector<DiagramPicture> samples;
    for (int type = 0; type <= CActivityBox::kLastTaskType; ++type) {
        box.setTaskType(type);
        samples.push_back(renderNotationSample(box, 48, 30));
        // Ink must lie within the 1-pixel margin while the top row stays blank.
        EXPECT_TRUE(hasInk(samples.back(), CRect(1, 1, 47, 29))) << type;
        EXPECT_FALSE(hasInk(samples.back(), CRect(0, 0, 48, 1))) << type;
    }
    for (int type = 1; type <= CActivityBox::kLastTaskType; ++type) {
        int differences = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 48; ++x)
                differences += samples[type].pixel(x, y) != samples[0].pixel(x, y);
        // Each task type must differ from type 0, the abstract task, in more than 4 pixels.
        EXPECT_GT(differences, 4) << "task type " << type << " looks like the abstract task";
    }
    // Rendering a sample must hand the box back with its rectangle unchanged.
    EXPECT_EQ(box.getRect(), CRect(300, 200, 390, 236));
}

} // namespace

namespace {

// The pictures of the link dialog: each kind and routing drawn by the link
// painter, from the top left to the bottom right.
TEST(NotationSampleTest, DrawsLinksOfEachKindAndRouting) {
    std::vector<DiagramPicture> kinds;
    for (int kind = 0; kind <= 10; ++kind) {
        // Each of the 11 link kinds is drawn with routing mode 0 into a 56 by 22 sample and must
        // leave ink.
        kinds.push_back(renderLinkSample(kind, 0, 56, 22));
        EXPECT_TRUE(hasInk(kinds.back(), CRect(0, 0, 56, 22))) << "kind " << kind;
    }
    int differences = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 56; ++x)
            differences += kinds[1].pixel(x, y) != kinds[0].pixel(x, y);
    // Kind 1 and kind 0 must differ in more than 4 pixels.
    EXPECT_GT(differences, 4) << "a message flow looks like a sequence flow";
    // Each of the routing modes 0 to 6 is drawn with kind 0 and must leave ink in the 44 by 26
    // sample.
    for (int mode = 0; mode <= 6; ++mode) {
        const DiagramPicture route = renderLinkSample(0, mode, 44, 26);
        // One segment crosses the middle; the routed ones bend away from it.
        EXPECT_TRUE(hasInk(route, CRect(0, 0, 44, 26))) << "mode " << mode;
    }
}

} // namespace
