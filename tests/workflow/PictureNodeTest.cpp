/*
 * Tests the picture node CWF_Image: how its record line is read and written with escaped texts and
 * optional trailing fields, and how it draws its picture or a placeholder square. A node with an
 * owner item looks for its picture in that item's folder under site/Process. It measures the
 * picture when laid out, fitted, loaded with a diagram or edited through its property dialog. A
 * picture that cannot be shown leaves the placeholder, and a 24 by 24 size after layout. The last
 * tests pass the nodes to SiteImageExport, which crops the site's picture around everything the
 * nodes draw and writes a clickable area only for a picture node that leads somewhere.
 */
#include "CAcceptEventAction.h"
#include "CAcceptTimeEventAction.h"
#include "CEventNode.h"
#include "CExpansionRegion.h"
#include "CFlowchartEditor.h"
#include "CFlowchartEntityContainer.h"
#include "CHForkJoinNode.h"
#include "CInterruptibleRegion.h"
#include "CVForkJoinNode.h"
#include "CWF_Image.h"
#include "DiagramDC.h"
#include "DiagramEntityFactory.h"
#include "PictureProbe.h"
#include "SiteImageExport.h"
#include "WorkflowDiagramFile.h"
#include "WorkflowProject.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// White paper: inkBox and inkBoxIn treat every other colour as drawn.
constexpr COLORREF kPaper = RGB(255, 255, 255);
// Fill colour of the placeholder square, counted to tell the placeholder from a shown picture.
constexpr COLORREF kPlaceholder = RGB(50, 50, 50);
// Fill colour of the test pictures. The counts below expect no other drawing to use it, so
// counting it counts the picture pixels drawn.
constexpr COLORREF kShape = RGB(0, 128, 255);
// The folder of the workflow item N2 ("Delivery"), where its pictures lie.
const char kDeliveryFolder[] = "site/Process/Delivery/";

// One record line for the factory to read, and the line the node must write back.
struct RecordCase {
    const char* name;
    const char* line;
    const char* written; // null: the line itself
};

// A full line has 15 fields: the rect, titles in the fifth and eighth fields, the picture file,
// the linked item key, the URL, three scripts and the target. Shorter lines are written padded
// with empty fields. With 12 fields, only the item key is kept and the URL and the script after it
// are dropped, since the URL needs 13. Titles are always written empty.
const RecordCase kRecordCases[] = {
    {"every text, with escapes",
     "Image:10.000000,20.000000,74.000000,52.000000,,G1,0,,logo\\colon 1.png,N2,http\\colon//a.org/x\\anti"
     "y?a=1\\semicolon b=2\\comma "
     "3,alert(\\anticolon)\\anticomma,out\\antisemicolon,go(\\anti\\anti),_blank;",
     nullptr},
    {"10 fields: no link texts", "Image:0.000000,0.000000,24.000000,24.000000,,G2,0,,pic.png,;",
     "Image:0.000000,0.000000,24.000000,24.000000,,G2,0,,pic.png,,,,,,;"},
    {"12 fields: the URL needs 13", "Image:0.000000,0.000000,24.000000,24.000000,,G3,0,,pic.png,N3,u,o;",
     "Image:0.000000,0.000000,24.000000,24.000000,,G3,0,,pic.png,N3,,,,,;"},
    {"14 fields: no target", "Image:0.000000,0.000000,24.000000,24.000000,,G4,0,,,,u,over,out,click;",
     "Image:0.000000,0.000000,24.000000,24.000000,,G4,0,,,,u,over,out,click,;"},
    {"titles are never written", "Image:0.000000,0.000000,24.000000,24.000000,Title,G5,0,Titre,,,,,,,;",
     "Image:0.000000,0.000000,24.000000,24.000000,,G5,0,,,,,,,,;"},
    {"a colon the older way in a script, a backslash the older way in the address",
     "Image:0.000000,0.000000,24.000000,24.000000,,G6,0,,,,a\\colonb,c\\colond,,,;",
     "Image:0.000000,0.000000,24.000000,24.000000,,G6,0,,,,a\\colonb,c\\anticolond,,,;"},
};

// Each line must come back as a CWF_Image and be written as expected. The written line, read
// again, must be written unchanged, so writing is stable.
TEST(PictureNodeRecordTest, ReadsTheLinkTextsAndWritesThemWithTheirEscapes) {
    for (const RecordCase& c : kRecordCases) {
        std::unique_ptr<CDiagramEntity> entity = createDiagramEntityFromRecord(c.line, nullptr);
        ASSERT_TRUE(entity) << c.name;
        ASSERT_TRUE(dynamic_cast<CWF_Image*>(entity.get())) << c.name;
        const std::string written = entity->toRecordLine().str();
        EXPECT_EQ(written, c.written ? c.written : c.line) << c.name;
        EXPECT_EQ(createDiagramEntityFromRecord(written, nullptr)->toRecordLine().str(), written) << c.name;
    }
}

TEST(PictureNodeRecordTest, EscapesGiveBackTheTextsAndTheRecordFixesTheSize) {
    CWF_Image image;
    ASSERT_TRUE(image.loadFromRecord(kRecordCases[0].line));
    // In the picture name, \colon reads as a colon.
    EXPECT_EQ(image.getBitmapFile(), "logo: 1.png");
    EXPECT_EQ(image.getLinkedItemKey(), "N2");
    // In the URL, \colon, \anti, \semicolon and \comma give a colon, a backslash, a semicolon and
    // a comma.
    EXPECT_EQ(image.getUrl(), "http://a.org/x\\y?a=1; b=2, 3");
    // In the scripts, the escapes carry the anti prefix: \anticolon, \anticomma and \antisemicolon
    // give the plain signs, and each \anti gives one backslash.
    EXPECT_EQ(image.getOnMouseOver(), "alert(:),");
    EXPECT_EQ(image.getOnMouseOut(), "out;");
    EXPECT_EQ(image.getOnClick(), "go(\\\\)");
    EXPECT_EQ(image.getTarget(), "_blank");
    // The record's rect, 10,20 to 74,52, is 64 by 32, and both size limits are set to it.
    EXPECT_EQ(image.getMinimumSize(), CSize(64, 32));
    EXPECT_EQ(image.getMaximumSize(), CSize(64, 32));

    // Set texts are written as the reader expects them.
    image.setUrl("a:b\\c");
    image.setOnClick("f(':')");
    image.setTarget("two\r\nlines");
    const CString line = image.toRecordLine();
    // In the URL, the colon is written as \colon and the backslash as \anti, so "a:b\c" becomes
    // a\colonb\antic.
    EXPECT_NE(line.Find(",a\\colonb\\antic,"), -1) << line;
    // In a script, the colon is written as \anticolon.
    EXPECT_NE(line.Find(",f('\\anticolon'),"), -1) << line;
    CWF_Image again;
    ASSERT_TRUE(again.loadFromRecord(line));
    EXPECT_EQ(again.getUrl(), "a:b\\c");
    EXPECT_EQ(again.getOnClick(), "f(':')");
    // The CR LF in the target comes back as one space.
    EXPECT_EQ(again.getTarget(), "two lines");

    // Fields after the fifteenth are left in the string, without the closing semicolon, for a
    // caller to read on. Whole-number coordinates are accepted.
    CString fields = "0,0,24,24,,G1,0,,p.png,N1,u,o,m,c,t,rest,more;";
    ASSERT_TRUE(again.parseRecordFields(fields));
    EXPECT_EQ(fields, "rest,more");
    // A name the record cannot carry is refused.
    EXPECT_FALSE(again.setBitmapFile("a,b.png"));
    EXPECT_EQ(again.getBitmapFile(), "p.png");
    // Nine fields are too few, and the keyword in lower case is refused. Both the node and the
    // factory refuse each line.
    for (const char* line : {"Image:0,0,24,24,,G1,0,,p.png;", "image:0,0,24,24,,G1,0,,p.png,N1;"}) {
        CWF_Image short_;
        EXPECT_FALSE(short_.loadFromRecord(line)) << line;
        EXPECT_FALSE(createDiagramEntityFromRecord(line, nullptr)) << line;
    }
}

// The crop of the site's picture, measured as the export measures it.
SiteImageExport::Crop cropOf(const SiteImageExport& exporter) {
    // crop is given only this DC, made on an empty picture, to measure with.
    DiagramPicture none;
    DiagramDC measuring(none);
    return exporter.crop(measuring);
}

// Draws one node at the given zoom on a 240 by 160 white picture. The DC is confined to the inner
// block, so it is gone before the picture is returned.
DiagramPicture drawNode(CWF_Image& image, double zoom = 1.0) {
    DiagramPicture picture(240, 160, kPaper);
    {
        DiagramDC dc(picture);
        image.drawObject(dc, zoom, 0);
    }
    return picture;
}

TEST(PictureNodeTest, NewNodeIsTheDarkSquare) {
    CWF_Image image;
    EXPECT_EQ(image.getType(), "Image");
    // Before a size is applied, a new node has -1 by -1 as its minimum.
    EXPECT_EQ(image.getMinimumSize(), CSize(-1, -1));
    image.setRect(30, 40, 31, 41);
    // The 1 by 1 rect grows to the default 24 by 24 from its top-left corner.
    image.applyDefaultSize();
    EXPECT_EQ(image.getRect(), CRect(30, 40, 54, 64));
    const DiagramPicture picture = drawNode(image);
    EXPECT_EQ(inkBox(picture, kPaper), CRect(30, 40, 54, 64));
    // The node draws a black 1-pixel frame, so its corner pixel is black, around a 22 by 22 fill
    // of the placeholder colour.
    EXPECT_EQ(countColor(picture, kPlaceholder), 22 * 22);
    EXPECT_EQ(picture.pixel(30, 40), RGB(0, 0, 0));
    // Link points stand 3 pixels inside each side: 30 + 3 = 33 and 54 - 3 = 51 at the middle y of
    // 52, and the top and bottom points at x 42. LINK_START is not offered.
    EXPECT_EQ(image.getLinkPosition(LINK_LEFT), CPoint(33, 52));
    EXPECT_EQ(image.getLinkPosition(LINK_RIGHT), CPoint(51, 52));
    EXPECT_EQ(image.getLinkPosition(LINK_TOP), CPoint(42, 43));
    EXPECT_EQ(image.getLinkPosition(LINK_BOTTOM), CPoint(42, 61));
    EXPECT_EQ(image.getLinkPosition(LINK_START), CPoint(-1, -1));
}

TEST(PictureNodeTest, PictureOfTheItemsFolderAtItsPixelSizeAtEveryZoom) {
    WorkflowProject project;
    DiagramPicture shape(30, 20, kShape);
    ASSERT_TRUE(shape.savePng(project.path(std::string(kDeliveryFolder) + "shape.png")));
    // With the owner N2, the folder is that item's folder, where shape.png was saved.
    CWF_Image image(project.item("N2"));
    EXPECT_EQ(image.getFolder(), CString(project.path(kDeliveryFolder).c_str()));
    ASSERT_TRUE(image.loadFromRecord("Image:10.000000,10.000000,60.000000,60.000000,,G1,0,,shape.png,;"));
    // layout measures the picture but keeps the record's 50 by 50 size.
    image.layout();
    // Read from a record, the node keeps the record's size while its picture shows.
    EXPECT_EQ(image.getRect(), CRect(10, 10, 60, 60));
    // fitToPicture sets the rect to the picture's 30 by 20 from the same top-left corner, and sets
    // the maximum size with it.
    image.fitToPicture();
    EXPECT_EQ(image.getRect(), CRect(10, 10, 40, 30));
    EXPECT_EQ(image.getMaximumSize(), CSize(30, 20));
    for (double zoom : {1.0, 2.0, 0.5}) {
        const DiagramPicture picture = drawNode(image, zoom);
        // Only the position scales: at zoom 0.5, 10 * 0.5 + 0.5 = 5.5 truncates to 5, and at zoom
        // 2 it gives 20. The picture stays 30 by 20 pixels at every zoom, with all 600 pixels
        // shown.
        const int l = static_cast<int>(10 * zoom + 0.5);
        EXPECT_EQ(inkBox(picture, kPaper), CRect(l, l, l + 30, l + 20)) << zoom;
        EXPECT_EQ(countColor(picture, kShape), 30 * 20) << zoom;
    }
    // Each drawing takes the picture decoded once.
    EXPECT_EQ(image.picture().get(), image.picture().get());
}

TEST(PictureNodeTest, PicturesThatDoNotShowDrawThePlaceholderAndLayoutHoldsThemAt24) {
    WorkflowProject project;
    DiagramPicture shape(30, 20, kShape);
    // outside.png lies one folder above the item's folder, so only a name that leaves the folder
    // reaches it.
    ASSERT_TRUE(shape.savePng(project.path("site/Process/outside.png")));
    // wide.png and tall.png are 4001 pixels on one side and are not shown, while big.png at 4000
    // is measured in full below.
    ASSERT_TRUE(
        DiagramPicture(4001, 2, kShape).savePng(project.path(std::string(kDeliveryFolder) + "wide.png")));
    ASSERT_TRUE(
        DiagramPicture(2, 4001, kShape).savePng(project.path(std::string(kDeliveryFolder) + "tall.png")));
    ASSERT_TRUE(
        DiagramPicture(4000, 3, kShape).savePng(project.path(std::string(kDeliveryFolder) + "big.png")));
    // broken.png holds text, not a picture.
    project.write(std::string(kDeliveryFolder) + "broken.png", "not a picture");
    // Names that give no showable picture: empty, missing, leaving the folder with either
    // separator, inside a subfolder, absolute, undecodable, or more than 4000 pixels on a side.
    for (const char* name : {"", "missing.png", "../outside.png", "..\\outside.png", "sub/shape.png",
                             "/tmp/outside.png", "broken.png", "wide.png", "tall.png"}) {
        CWF_Image image(project.item("N2"));
        ASSERT_TRUE(image.loadFromRecord(CString("Image:10,10,60,60,,G1,0,,") + name + ",;")) << name;
        // Drawing changes nothing of the node.
        const DiagramPicture picture = drawNode(image);
        // Before layout, the node keeps the record's 50 by 50, and the placeholder fill is 48 by
        // 48 inside the frame.
        EXPECT_EQ(image.getMinimumSize(), CSize(50, 50)) << name;
        EXPECT_EQ(countColor(picture, kPlaceholder), 48 * 48) << name;
        EXPECT_EQ(countColor(picture, kShape), 0) << name;
        // layout drops the node to the placeholder's 24 by 24 for both limits.
        image.layout();
        EXPECT_EQ(image.getMinimumSize(), CSize(24, 24)) << name;
        EXPECT_EQ(image.getMaximumSize(), CSize(24, 24)) << name;
    }
    CWF_Image big(project.item("N2"));
    // setBitmapFile accepts a plain name in the item's folder.
    ASSERT_TRUE(big.setBitmapFile("big.png"));
    big.fitToPicture();
    EXPECT_EQ(big.getMaximumSize(), CSize(4000, 3));
}

TEST(PictureNodeTest, LoadingTheDiagramMeasuresItsPictures) {
    WorkflowProject project;
    // The diagram file of item N10 holds one picture node whose file does not exist.
    project.write("site/Process/Audit/workflow.ar",
                  "paper:800,600;\r\nImage:10.000000,10.000000,60.000000,60.000000,,G1,0,,gone.png,;\r\n");
    WorkflowDiagramFile file(project.manager.get(), project.item("N10"), 0);
    CFlowchartEntityContainer container;
    // Loading lays out the read node: its maximum is the placeholder's 24 by 24, not the record's
    // 50 by 50, and the file's item becomes its owner.
    file.loadDiagram(container);
    ASSERT_EQ(container.getSize(), 1);
    EXPECT_EQ(container.getAt(0)->getMaximumSize(), CSize(24, 24));
    EXPECT_EQ(container.getAt(0)->getOwner(), project.item("N10"));
}

TEST(PictureNodeTest, PropertiesMeasureTheChosenPicture) {
    WorkflowProject project;
    WorkflowTestDialogs dialogs;
    DiagramPicture shape(30, 20, kShape);
    ASSERT_TRUE(shape.savePng(project.path(std::string(kDeliveryFolder) + "shape.png")));
    CWF_Image image(project.item("N2"));
    image.setRect(5, 5, 29, 29);
    // The recorder's default answer leaves the node as it was: one "image" call and no redraw.
    image.showProperties(nullptr, TRUE, 0);
    EXPECT_EQ(image.getRect(), CRect(5, 5, 29, 29));
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"image"}));

    // This answer picks shape.png and a URL, as a user would in the dialog, and ends with IDOK.
    dialogs.imageAnswer = [](CWF_Image& node) {
        node.setBitmapFile("shape.png");
        node.setUrl("http://x.org");
        return IDOK;
    };
    image.showProperties(nullptr, TRUE, 0);
    // After OK, the node fits the chosen 30 by 20 picture from its corner at 5,5, and the editor
    // is asked to redraw.
    EXPECT_EQ(image.getRect(), CRect(5, 5, 35, 25));
    EXPECT_EQ(image.getMinimumSize(), CSize(30, 20));
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"image", "image", "redraw"}));

    const std::unique_ptr<CDiagramEntity> copy = image.clone(FALSE);
    const auto& copied = dynamic_cast<const CWF_Image&>(*copy);
    EXPECT_EQ(copied.getOwner(), project.item("N2"));
    EXPECT_EQ(copied.getUrl(), "http://x.org");
    EXPECT_EQ(copied.getBitmapFile(), "shape.png");
    // A clone keeps the owner, URL and picture but gets a new name.
    EXPECT_NE(copied.getName(), image.getName());
}

TEST(PictureNodeTest, ClickableAreaWhenTheNodeLeadsSomewhere) {
    // A crop at 5,5 moves the node's rect, 10,20 to 34,44, to 5,15 to 29,39 in the area line.
    const SiteImageExport::Crop crop{5, 5, CSize(300, 200), false};
    struct Case {
        const char* what;
        void (*set)(CWF_Image&);
        const char* line; // null: no area
    };
    // A picture alone leads nowhere, so it gets no area; a target alone, or an item key with a
    // URL, does. Empty fields are written as one space, and a semicolon in the URL as \semicolon,
    // since semicolons separate the fields.
    const Case cases[] = {
        {"only a picture", [](CWF_Image& i) { i.setBitmapFile("p.png"); }, nullptr},
        {"only a target", [](CWF_Image& i) { i.setTarget("_top"); }, " ;5;15;29;39; ; ; ; ;_top"},
        {"an item and an address with a semicolon",
         [](CWF_Image& i) {
             i.setLinkedItemKey("N4");
             i.setUrl("a;b");
         },
         "N4;5;15;29;39;a\\semicolonb; ; ; ; "},
    };
    for (const Case& c : cases) {
        CWF_Image image;
        image.setRect(10, 20, 34, 44);
        c.set(image);
        ClickableArea area;
        // getClickableArea fills area and returns whether the node leads somewhere; the line is
        // written only in that case.
        const bool leads = image.getClickableArea(area);
        EXPECT_EQ(leads, c.line != nullptr) << c.what;
        if (leads)
            EXPECT_EQ(SiteImageExport::areaLine(area, crop), c.line) << c.what;
    }
}

} // namespace

namespace {

// The bars, both regions and picture nodes on one sheet, saved for a look.
TEST(PictureNodeTest, SheetOfBarsRegionsAndPictures) {
    WorkflowProject project;
    // An ellipse of another colour is drawn over the shape, so only the pixels outside it keep
    // kShape.
    DiagramPicture shape(48, 32, kShape);
    {
        DiagramDC dc(shape);
        dc.SelectObject(CBrush(RGB(255, 200, 0)));
        dc.Ellipse(8, 4, 40, 28);
    }
    ASSERT_TRUE(shape.savePng(project.path(std::string(kDeliveryFolder) + "shape.png")));
    std::vector<std::unique_ptr<CDiagramEntity>> nodes;
    // Sets the rect and selection state; one node of each pair is selected, so its markers are
    // drawn as well.
    auto add = [&](std::unique_ptr<CDiagramEntity> node, CRect rect, bool selected) {
        node->setIntRect(rect);
        node->select(selected);
        nodes.push_back(std::move(node));
    };
    add(std::make_unique<CHForkJoinNode>(), CRect(20, 20, 180, 24), false);
    add(std::make_unique<CHForkJoinNode>(), CRect(20, 50, 180, 54), true);
    add(std::make_unique<CVForkJoinNode>(), CRect(210, 20, 214, 140), false);
    add(std::make_unique<CVForkJoinNode>(), CRect(250, 20, 254, 140), true);
    auto uml = std::make_unique<CInterruptibleRegion>();
    add(std::move(uml), CRect(20, 170, 250, 290), false);
    auto group = std::make_unique<CInterruptibleRegion>();
    // The second interruptible region is drawn in the BPMN group style.
    group->setStyle(CInterruptibleRegion::kBpmnGroup);
    add(std::move(group), CRect(280, 170, 510, 290), true);
    add(std::make_unique<CExpansionRegion>(), CRect(300, 20, 510, 140), false);
    add(std::make_unique<CExpansionRegion>(), CRect(20, 320, 250, 440), true);
    auto picture = std::make_unique<CWF_Image>(project.item("N2"));
    picture->setBitmapFile("shape.png");
    picture->setRect(300, 330, 301, 331);
    // The picture node grows to the shape's 48 by 32 at 300,330.
    picture->fitToPicture();
    nodes.push_back(std::move(picture));
    auto placeholder = std::make_unique<CWF_Image>(project.item("N2"));
    placeholder->setRect(380, 330, 381, 331);
    // The placeholder node becomes 24 by 24 at 380,330.
    placeholder->applyDefaultSize();
    nodes.push_back(std::move(placeholder));

    DiagramPicture sheet(540, 470, kPaper);
    {
        DiagramDC dc(sheet);
        for (const auto& node : nodes)
            node->drawObject(dc, 1.0, 0);
    }
    // The sheet is saved for a person to look at; only the checks below decide the result.
    EXPECT_TRUE(saveShot(sheet, "bars-regions-pictures.png"));
    // Every kShape pixel on the sheet comes from the picture node, drawn whole and once.
    EXPECT_EQ(countColor(sheet, kShape), countColor(shape, kShape));
    // The placeholder's fill is expected as 22 rows of 22 marked pixels from 381,331, inside its
    // 1-pixel frame.
    std::string square;
    for (int row = 0; row < 22; ++row)
        square += std::string(22, '#') + "\n";
    EXPECT_EQ(pixelRows(sheet, kPlaceholder, CRect(381, 331, 403, 353)), square);
}

} // namespace

namespace {

// Of all the nodes here, only a picture node that leads somewhere gives the
// site's picture an area, relative to the crop around what the nodes draw.
TEST(PictureNodeTest, ExportWritesAnAreaForTheLinkedPictureOnly) {
    WorkflowProject project;
    CFlowchartEntityContainer container;
    auto add = [&](std::unique_ptr<CDiagramEntity> node, CRect rect) {
        node->setIntRect(rect);
        container.add(std::move(node));
    };
    add(std::make_unique<CEventNode>(), CRect(40, 30, 80, 80));
    add(std::make_unique<CHForkJoinNode>(), CRect(100, 30, 200, 34));
    add(std::make_unique<CVForkJoinNode>(), CRect(220, 30, 224, 130));
    add(std::make_unique<CExpansionRegion>(), CRect(40, 150, 200, 250));
    add(std::make_unique<CInterruptibleRegion>(), CRect(240, 150, 400, 250));
    add(std::make_unique<CAcceptEventAction>(), CRect(300, 30, 340, 90));
    auto linked = std::make_unique<CWF_Image>(project.item("N2"));
    // The target makes this picture node lead somewhere; the picture node below has none.
    linked->setTarget("_top");
    add(std::move(linked), CRect(420, 40, 444, 64));
    add(std::make_unique<CWF_Image>(project.item("N2")), CRect(420, 100, 444, 124));

    CFlowchartEditor editor(project.manager.get(), project.item("N2"));
    editor.setDiagramEntityContainer(&container);
    SiteImageExport exporter(editor);
    const SiteImageExport::Crop crop = cropOf(exporter);
    // The expansion region's left pins stand 6 pixels left of its rectangle.
    EXPECT_EQ(crop.left, 34);
    // The top of 30 is where the bar, the event node and the accept action start.
    EXPECT_EQ(crop.top, 30);
    // The linked node at 420,40 to 444,64, less the crop at 34,30, gives 386;10;410;34. Its empty
    // texts are written as single spaces and its target comes last. The line ends with CR LF, and
    // no other node adds a line.
    EXPECT_EQ(exporter.areaFileBytes(crop), " ;" + std::to_string(420 - crop.left) + ";" +
                                                std::to_string(40 - crop.top) + ";" +
                                                std::to_string(444 - crop.left) + ";" +
                                                std::to_string(64 - crop.top) + "; ; ; ; ;_top\r\n");
}

} // namespace

namespace {

// The site's picture is cropped around what the nodes draw, not only their
// rectangles: an expansion region's pins stand 6 pixels outside it, and a
// picture read from a record smaller than the picture shows at its own size.
TEST(PictureNodeTest, TheSitePictureHoldsAllANodeDraws) {
    WorkflowProject project;
    ASSERT_TRUE(
        DiagramPicture(60, 40, kShape).savePng(project.path(std::string(kDeliveryFolder) + "shape.png")));
    // Makes an interruptible region in the BPMN group style.
    auto group = [] {
        auto region = std::make_unique<CInterruptibleRegion>();
        region->setStyle(CInterruptibleRegion::kBpmnGroup);
        return region;
    };
    auto event = [] {
        auto node = std::make_unique<CEventNode>();
        // An event node of kind 53 with a title, whose caption the crop must take in.
        node->setKind(53);
        node->setTitle("End of the order");
        return node;
    };
    // A 24 by 24 record for the 60 by 40 picture, so the picture is drawn larger than the node's
    // rect.
    auto smallRecord = [&] {
        auto image = std::make_unique<CWF_Image>(project.item("N2"));
        image->loadFromRecord("Image:100.000000,100.000000,124.000000,124.000000,,G1,0,,shape.png,;");
        return image;
    };
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CDiagramEntity>()> make;
        CRect rect; // empty: as made
    };
    const Case cases[] = {
        {"expansion region", [] { return std::make_unique<CExpansionRegion>(); }, CRect(100, 100, 300, 200)},
        {"picture larger than its record's size", smallRecord, CRect()},
        {"titled event node", event, CRect(100, 100, 160, 170)},
        {"accept time event action", [] { return std::make_unique<CAcceptTimeEventAction>(); },
         CRect(100, 100, 150, 170)},
        {"BPMN group", group, CRect(100, 100, 300, 200)},
        {"vertical bar", [] { return std::make_unique<CVForkJoinNode>(); }, CRect(100, 100, 104, 200)},
    };
    for (const Case& c : cases) {
        CFlowchartEntityContainer container;
        std::unique_ptr<CDiagramEntity> node = c.make();
        // An empty rect keeps the size the node was made with, as the record-read picture needs.
        if (!c.rect.IsRectEmpty())
            node->setIntRect(c.rect);
        container.add(std::move(node));
        CFlowchartEditor editor(project.manager.get(), project.item("N2"));
        editor.setDiagramEntityContainer(&container);
        const SiteImageExport::Crop crop = cropOf(SiteImageExport(editor));
        // The crop's left, top and size turned into a rect, to compare with what was drawn.
        const CRect cropped(crop.left, crop.top, crop.left + crop.size.cx, crop.top + crop.size.cy);

        DiagramPicture canvas(400, 300, kPaper);
        {
            DiagramDC dc(canvas);
            container.getAt(0)->drawObject(dc, 1.0, 0);
        }
        // Everything the node drew at zoom 1 on white paper.
        const CRect drawn = inkBox(canvas, kPaper);
        ASSERT_FALSE(drawn.IsRectEmpty()) << c.what;
        // The union equals the crop only if every drawn pixel lies inside it.
        EXPECT_EQ(drawn | cropped, cropped)
            << c.what << ": drawn " << drawn.left << "," << drawn.top << "," << drawn.right << ","
            << drawn.bottom << ", cropped " << cropped.left << "," << cropped.top << "," << cropped.right
            << "," << cropped.bottom;
    }
}

} // namespace
