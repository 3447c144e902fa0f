// The work product, role and swimlane nodes bound to the items of the
// generated-pages fixture: keys resolving at load, binding through "Select
// Process Item", the item's sheet, the double-click mode, duplicates and
// undo copies, items that vanish, popups, link points and the lane's hit test.

#include "../generator/PagesProject.h"
#include "CFlowchartEntityContainer.h"
#include "CRoleBox.h"
#include "CWPBox.h"
#include "DiagramDC.h"
#include "DiagramEntityFactory.h"
#include "Swimlane.h"
#include "WorkflowDiagramFile.h"
#include "WorkflowProject.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A node of each kind over the fixture, with the item class it binds.
struct NodeKind {
    // The record keyword; recordWithKey picks the record layout by it, and the tests compare it
    // with "swimlane" wherever a lane is expected to act differently from the boxes.
    const char* keyword;
    // Role kinds bind N2, lanes N3 and work products N6, so no two kinds in one loop share an
    // item.
    const char* item;      // an item of the class the node binds
    // Expected as the number in the "select item N" call the test dialogs record; roles and lanes
    // share 2, work products use 7.
    int filter;            // the filter of "Select Process Item"
    // The exact call name the test dialogs record when the graphical dialog opens, compared as the
    // first or only recorded call.
    const char* graphical; // the graphical dialog the service is asked for
    // Builds a fresh node over the given manager, so each kind in a loop starts from its own
    // defaults and no state carries over between iterations.
    std::function<std::unique_ptr<ItemBoundNode>(Project*)> make;
};

// One row per node kind; every loop over this table repeats its checks for all three kinds.
const NodeKind kKinds[] = {
    {"WorkProduct", "N6", 7, "work product", [](Project* p) { return std::make_unique<CWPBox>(p); }},
    {"role", "N2", 2, "role", [](Project* p) { return std::make_unique<CRoleBox>(p); }},
    {"swimlane", "N3", 2, "swimlane", [](Project* p) { return std::make_unique<Swimlane>(p); }},
};

// The record of a kind with the key, titled "Old" / "Vieux".
CString recordWithKey(const NodeKind& kind, const char* key) {
    // The key sits in a different field per layout: last in a lane record, seventh in the role and
    // work product records, after the title "Old" and a group name. For example,
    // recordWithKey(role, "N2") gives "role:0,0,60,80,Old,G1,N2,0,Vieux,1;".
    if (CString(kind.keyword) == "swimlane")
        return CString(
                   "swimlane:0,0,200,100,Old,G1,0,Vieux,0,0,0,0,14,Arial,0,0,0,255,255,255,255,255,255,") +
               key + ";";
    if (CString(kind.keyword) == "role")
        return CString("role:0,0,60,80,Old,G1,") + key + ",0,Vieux,1;";
    // Any keyword other than "swimlane" or "role" falls through to the work product layout, where
    // the second-language title is the last field.
    return CString("WorkProduct:0,0,60,80,Old,G1,") + key + ",0,0,1,Vieux;";
}

// Each test opens a new PagesProject, so item edits such as a changed uid do not reach other
// tests.
class ItemBoundNodesTest : public ::testing::Test {
protected:
    void SetUp() override { project.open(); }
    PagesProject project;
};

// A known key replaces the record's "Old" and "Vieux" with the item's names; the unknown key N404
// leaves the record's titles and is written back on save.
TEST_F(ItemBoundNodesTest, KeysResolveAtLoadAndUnknownKeysStay) {
    for (const NodeKind& kind : kKinds) {
        auto node = kind.make(project.manager.get());
        // ASSERT rather than EXPECT, so a node whose record failed to load is never used for the
        // checks that follow.
        ASSERT_TRUE(node->loadFromRecord(recordWithKey(kind, kind.item))) << kind.keyword;
        Item* item = project.item(kind.item);
        EXPECT_EQ(node->getBoundItem(), item) << kind.keyword;
        EXPECT_EQ(node->getTitle(), item->getName()) << kind.keyword;
        // The second-language title and the language-1 caption must both come from the item, so
        // both are checked against its language-1 name.
        EXPECT_EQ(node->getTitleL2(), item->getNameByLanguage(1)) << kind.keyword;
        EXPECT_EQ(node->getCaption(1), item->getNameByLanguage(1)) << kind.keyword;

        auto lost = kind.make(project.manager.get());
        ASSERT_TRUE(lost->loadFromRecord(recordWithKey(kind, "N404"))) << kind.keyword;
        EXPECT_EQ(lost->getBoundItem(), nullptr) << kind.keyword;
        EXPECT_EQ(lost->getTitle(), "Old") << kind.keyword;
        EXPECT_EQ(lost->getCaption(1), "Vieux") << kind.keyword;
        // CString::Find returns -1 when the text is absent, so this holds only if the unresolved
        // key is still in the record line.
        EXPECT_NE(lost->toRecordLine().Find("N404"), -1) << kind.keyword << ": the key survives a save";
    }
}

TEST_F(ItemBoundNodesTest, SelectingAnItemBindsTheNode) {
    WorkflowTestDialogs dialogs;
    for (const NodeKind& kind : kKinds) {
        auto node = kind.make(project.manager.get());
        // The dialogs object is shared across kinds, so its calls and its selection are reset for
        // each one; a null selection makes the dialog act as cancelled.
        dialogs.calls.clear();
        dialogs.selected = nullptr;
        EXPECT_EQ(node->selectItem(nullptr), nullptr) << kind.keyword << ": cancelled";
        // A cancelled selection leaves the default title, which is "name" for a lane and "title"
        // for the boxes.
        EXPECT_EQ(node->getTitle(), kind.keyword == CString("swimlane") ? "name" : "title");

        dialogs.selected = project.item(kind.item);
        // Set before the selection, so the later check shows that binding rewrites only the
        // first-language title.
        node->setTitleL2("kept");
        EXPECT_EQ(node->selectItem(nullptr), dialogs.selected) << kind.keyword;
        EXPECT_EQ(node->getItemKey(), kind.item);
        EXPECT_EQ(node->getTitle(), dialogs.selected->getName());
        EXPECT_EQ(node->getTitleL2(), "kept") << "the second-language title is not touched";
        // Both selections are recorded because calls were cleared once, before the cancelled one;
        // only the accepted selection adds the trailing redraw.
        EXPECT_EQ(dialogs.calls,
                  std::vector<std::string>({"select item " + std::to_string(kind.filter),
                                            "select item " + std::to_string(kind.filter), "redraw"}))
            << kind.keyword;
    }
}

// The node's mode argument and the dialogs' editor mode decide what a double-click opens: the
// graphical dialog when both are 1; otherwise item selection for an unbound node, or the item's
// sheet and a redraw for a bound one.
TEST_F(ItemBoundNodesTest, PropertiesFollowTheDoubleClickMode) {
    WorkflowTestDialogs dialogs;
    for (const NodeKind& kind : kKinds) {
        auto node = kind.make(project.manager.get());
        const std::string select = "select item " + std::to_string(kind.filter);
        struct Case {
            bool bound;
            int mode;
            int editorMode;
            std::string opened;
        };
        // Binding is never undone within the loop, so the three unbound rows must come before the
        // bound ones.
        const Case cases[] = {
            {false, 1, 1, kind.graphical}, {false, 1, 0, select},  {false, 0, 1, select},
            {true, 1, 1, kind.graphical},  {true, 0, 1, "redraw"}, {true, 1, 0, "redraw"},
        };
        for (const Case& c : cases) {
            if (c.bound)
                node->bindTo(project.item(kind.item));
            dialogs.calls.clear();
            dialogs.mode = c.editorMode;
            // TRUE asks for the properties to be shown; the FALSE call after the loop shows that
            // nothing opens without it.
            node->showProperties(nullptr, TRUE, c.mode);
            // ASSERT stops a case that opened nothing before front() is read on an empty vector.
            ASSERT_FALSE(dialogs.calls.empty()) << kind.keyword;
            // A bound node in item mode runs its item's sheet (Cancel here), then redraws.
            EXPECT_EQ(dialogs.calls.front(), c.opened) << kind.keyword << c.bound << c.mode << c.editorMode;
        }
        dialogs.calls.clear();
        node->showProperties(nullptr, FALSE, 1);
        EXPECT_TRUE(dialogs.calls.empty());
        // With the dialogs' default answer, exactly one call is recorded: the graphical dialog,
        // with no redraw after it.
        node->showGraphicalProperties(nullptr, TRUE);
        EXPECT_EQ(dialogs.calls, std::vector<std::string>({kind.graphical}));
        // Only an OK answer makes the edit end with a redraw; the answer is put back to IDCANCEL
        // so the next kind starts from the same state.
        dialogs.graphicalAnswer = IDOK;
        node->editGraphicalProperties(nullptr);
        EXPECT_EQ(dialogs.calls.back(), "redraw") << "after OK the editor is redrawn";
        dialogs.graphicalAnswer = IDCANCEL;
    }
}

// Boxes run item selection and bind to the chosen item; a lane records no dialog call and stays
// unbound.
TEST_F(ItemBoundNodesTest, LinkToObjectBindsBoxesButNotLanes) {
    WorkflowTestDialogs dialogs;
    CWPBox box(project.manager.get());
    CRoleBox role(project.manager.get());
    Swimlane lane(project.manager.get());
    dialogs.selected = project.item("N2");
    role.linkToItem(nullptr);
    EXPECT_EQ(role.getBoundItem(), project.item("N2"));
    dialogs.selected = project.item("N6");
    box.linkToItem(nullptr);
    EXPECT_EQ(box.getBoundItem(), project.item("N6"));
    dialogs.calls.clear();
    lane.linkToItem(nullptr);
    EXPECT_EQ(lane.getBoundItem(), nullptr);
    // calls was cleared just before, so an empty list means the lane opened no dialog at all.
    EXPECT_TRUE(dialogs.calls.empty());
}

// A uid of "0" stands for an item removed from the project: every kind stops offering a clickable
// area, but after a refresh only the lane keeps its key and binding.
TEST_F(ItemBoundNodesTest, AVanishedItemIsLetGoByBoxesAndKeptByLanes) {
    for (const NodeKind& kind : kKinds) {
        auto node = kind.make(project.manager.get());
        Item* item = project.item(kind.item);
        node->bindTo(item);
        ClickableArea area;
        EXPECT_TRUE(node->getClickableArea(area)) << kind.keyword;
        // The clickable area carries the bound item's key, so this is the key a save writes for
        // the node.
        EXPECT_EQ(area.key, kind.item);

        item->setUid("0");
        EXPECT_FALSE(node->getClickableArea(area)) << kind.keyword << ": no area for a vanished item";
        const bool lane = kind.keyword == CString("swimlane");
        // What a save writes (the file refreshes the binding first).
        node->refreshBinding();
        const CString line = node->toRecordLine();
        // Reloaded without a manager, so the key read back is only what the record line holds and
        // is not resolved against the project.
        auto again = createDiagramEntityFromRecord(line, nullptr);
        ASSERT_TRUE(again) << line;
        EXPECT_EQ(static_cast<ItemBoundNode&>(*again).getItemKey(), lane ? kind.item : "") << line;
        EXPECT_EQ(node->getBoundItem() != nullptr, lane) << kind.keyword;
        // The uid is put back so the item is as loaded again.
        item->setUid(kind.item);
    }
}

TEST_F(ItemBoundNodesTest, DuplicatesAreUnboundCopiesAndUndoCopiesStayBound) {
    for (const NodeKind& kind : kKinds) {
        auto node = kind.make(project.manager.get());
        node->bindTo(project.item(kind.item));
        node->setTitleL2("Deux");
        node->setTextColor(10, 20, 30);
        node->setFontName("Courier New");
        node->setRect(10, 10, 210, 110);

        // FALSE makes a duplicate: unbound, with an empty key, a "copy of " title and a name of
        // its own, but the same second-language title, text colour, font and rectangle.
        auto duplicate = node->clone(FALSE);
        auto& copy = static_cast<ItemBoundNode&>(*duplicate);
        EXPECT_EQ(copy.getBoundItem(), nullptr) << kind.keyword;
        EXPECT_EQ(copy.getItemKey(), "") << kind.keyword;
        EXPECT_EQ(copy.getTitle(), "copy of " + node->getTitle()) << kind.keyword;
        EXPECT_EQ(copy.getTitleL2(), "Deux") << kind.keyword;
        EXPECT_NE(copy.getName(), node->getName()) << kind.keyword;
        EXPECT_EQ(copy.getTextColor(), RGB(10, 20, 30)) << kind.keyword;
        EXPECT_EQ(copy.getFontName(), "Courier New") << kind.keyword;
        EXPECT_EQ(copy.getRect(), node->getRect()) << kind.keyword;

        // TRUE makes an undo copy, with the same record line and the same bound item as the
        // original.
        auto snapshot = node->clone(TRUE);
        EXPECT_EQ(snapshot->toRecordLine(), node->toRecordLine()) << kind.keyword;
        EXPECT_EQ(static_cast<ItemBoundNode&>(*snapshot).getBoundItem(), project.item(kind.item));
    }
}

TEST_F(ItemBoundNodesTest, ClonesKeepTheLook) {
    CWPBox box(project.manager.get());
    box.setPicture(13);
    box.setRepresentation(CWPBox::kArtistic);
    box.setRect(0, 0, 80, 80);
    auto boxCopy = box.clone(TRUE);
    EXPECT_EQ(boxCopy->toRecordLine(), box.toRecordLine());
    // The same minimum size the representation table gives for picture 13 in kind 0.
    EXPECT_EQ(boxCopy->getMinimumSize(), CSize(40, 54));

    CRoleBox role(project.manager.get());
    role.setRoleKind(3);
    role.setRect(0, 0, 60, 80);
    EXPECT_EQ(role.clone(TRUE)->toRecordLine(), role.toRecordLine());

    Swimlane lane(project.manager.get());
    lane.setOrientation(Swimlane::kHorizontal);
    lane.setLaneKind(Swimlane::kBpmnPool);
    lane.setMultiInstance(1);
    lane.setBodyColor(1, 2, 3);
    lane.setHeaderColor(4, 5, 6);
    lane.setRect(0, 0, 300, 120);
    EXPECT_EQ(lane.clone(TRUE)->toRecordLine(), lane.toRecordLine());
}

TEST_F(ItemBoundNodesTest, PopupMenusOfferBindingOrTheItemsAttributes) {
    // Flattens a menu into "id text" strings, with "-" for each separator, so whole menus compare
    // in one EXPECT.
    auto ids = [](const DiagramMenu& menu) {
        std::vector<std::string> out;
        for (const DiagramMenuItem& item : menu.items())
            out.push_back(item.isSeparator() ? "-" : std::to_string(item.id) + " " + item.text.str());
        return out;
    };
    // The menus differ only in their first entry; the rest of each menu is fixed.
    auto expected = [](const std::string& first) {
        return std::vector<std::string>{first,         "111 Edit name and graphical properties",
                                        "-",           "100 Cut",
                                        "101 Copy",    "102 Duplicate",
                                        "-",           "104 Up",
                                        "105 Down",    "106 To front",
                                        "107 To back", "-",
                                        "61442 Link"};
    };
    CWPBox box(project.manager.get());
    CRoleBox role(project.manager.get());
    // Unbound boxes offer 110 to link to an object; once bound, that entry becomes 103, which
    // edits the item's attributes.
    EXPECT_EQ(ids(box.popupMenu()), expected("110 Link to object"));
    EXPECT_EQ(ids(role.popupMenu()), expected("110 Link to object"));
    box.bindTo(project.item("N6"));
    role.bindTo(project.item("N2"));
    EXPECT_EQ(ids(box.popupMenu()), expected("103 Edit work product attributes"));
    EXPECT_EQ(ids(role.popupMenu()), expected("103 Edit role attributes"));
}

// A role map's diagram file with each node: loaded bound and measured,
// undone to the same lines, saved back byte for byte.
TEST_F(ItemBoundNodesTest, DiagramFilesKeepTheNodesAsWritten) {
    // Saved beside the diagram under the name the work product line refers to, so loading can
    // measure it: 30 x 20 gives the 30 x 34 minimum checked below.
    DiagramPicture shape(30, 20, RGB(0, 128, 255));
    ASSERT_TRUE(shape.savePng(project.dir / "proj/site/Roles/shape.png"));
    // The paper line loads no entity, so five lines give four nodes; the N404 work product loads
    // unbound, and the byte \xe8 must come back unchanged on save.
    const std::string lines[] = {
        "paper:800,600;",
        "swimlane:10.000000,10.000000,410.000000,210.000000,Architect,G1,0,Architecte,1,0,0,0,14,Arial,0,2,0,"
        "255,255,255,230,240,255,N2;",
        "WorkProduct:100.000000,30.000000,160.000000,100.000000,Design model,G2,N6,0,9,1,Mod\xe8le de "
        "conception,shape.png,0,0,0,12,Arial,1;",
        "role:200.000000,30.000000,260.000000,110.000000,Tester,G3,N3,0,Testeur,3,0,0,0,12,Arial,1;",
        "WorkProduct:300.000000,30.000000,360.000000,100.000000,Gone,G4,N404,0,2,4,,,0,0,0,12,Arial,1;",
    };
    // Lines joined with CRLF, the exact bytes the save is compared with at the end.
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    project.write("site/Roles/workflow.ar", bytes);

    WorkflowDiagramFile file(project.manager.get(), project.item("N1"), 0);
    CFlowchartEntityContainer container;
    file.loadDiagram(container);
    ASSERT_EQ(container.getSize(), 4);
    auto& lane = dynamic_cast<Swimlane&>(*container.getAt(0));
    auto& box = dynamic_cast<CWPBox&>(*container.getAt(1));
    auto& role = dynamic_cast<CRoleBox&>(*container.getAt(2));
    EXPECT_EQ(lane.getBoundItem(), project.item("N2"));
    EXPECT_EQ(box.getBoundItem(), project.item("N6"));
    EXPECT_EQ(role.getBoundItem(), project.item("N3"));
    EXPECT_EQ(box.getMinimumSize(), CSize(30, 34)) << "measured as it joined the diagram";

    // The record lines are taken before the snapshot, so they show what undo must restore.
    const std::vector<CString> before = [&] {
        std::vector<CString> out;
        for (int i = 0; i < container.getSize(); ++i)
            out.push_back(container.getAt(i)->toRecordLine());
        return out;
    }();
    // Snapshot, then empty the container, then undo; the four nodes must come back in the same
    // order, with the same lines and the box still bound.
    container.snapshot();
    container.removeAll();
    container.undo();
    ASSERT_EQ(container.getSize(), 4);
    for (int i = 0; i < container.getSize(); ++i)
        EXPECT_EQ(container.getAt(i)->toRecordLine(), before[size_t(i)]) << i;
    EXPECT_EQ(dynamic_cast<CWPBox&>(*container.getAt(1)).getBoundItem(), project.item("N6"));

    // The saved bytes must match what was written, including the unresolved N404 key and the
    // six-decimal coordinates.
    ASSERT_TRUE(file.saveDiagram(container));
    EXPECT_EQ(project.read("site/Roles/workflow.ar"), bytes);
}

TEST(WorkProductBoxTest, RepresentationAndPictureSetTheBoxAndMinimumSize) {
    struct Case {
        int picture;
        int kind;
        CSize box;
        CSize minimum;
        int resource;
    };
    // Rows run in order on one box, so they are not independent; picture 7 expects resource 202,
    // the same as picture 14 in the row before it. Kinds 1 and 10 report a picture size of (-1,
    // -1) and a 42 x 24 minimum whatever the picture.
    const Case cases[] = {
        {0, 0, {42, 42}, {42, 66}, 25949},  {1, 0, {42, 42}, {42, 66}, 177},
        {2, 0, {42, 42}, {42, 66}, 25847},  {10, 0, {30, 30}, {30, 44}, 25851},
        {11, 0, {30, 30}, {30, 44}, 25850}, {12, 0, {30, 35}, {30, 49}, 201},
        {13, 0, {40, 40}, {40, 54}, 204},   {14, 0, {59, 35}, {59, 49}, 202},
        {7, 0, {42, 42}, {42, 66}, 202},    {1, 1, {-1, -1}, {42, 24}, 177},
        {1, 10, {-1, -1}, {42, 24}, 177},   {1, 6, {32, 38}, {32, 52}, 177},
        {1, 2, {32, 40}, {32, 54}, 177},    {1, 8, {32, 40}, {32, 54}, 177},
        {1, 9, {32, 40}, {32, 54}, 177},
    };
    // One box for all rows, so each row starts from the state the previous row left.
    CWPBox box;
    for (const Case& c : cases) {
        // As the callers do: the picture first, the representation second.
        box.setPicture(c.picture);
        box.setRepresentation(c.kind);
        EXPECT_EQ(box.getPictureSize(), c.box) << c.picture << " " << c.kind;
        EXPECT_EQ(box.getMinimumSize(), c.minimum) << c.picture << " " << c.kind;
        // Every row expects a maximum of (-1, -1).
        EXPECT_EQ(box.getMaximumSize(), CSize(-1, -1));
        EXPECT_EQ(box.getPictureResource(), c.resource) << c.picture << " " << c.kind;
    }
}

TEST(WorkProductBoxTest, LinksAttachAtThePictureOrTheGridMiddles) {
    struct Case {
        int kind;
        int picture;
        int side;
        CPoint expected;
    };
    // Node (100, 200, 190, 280): half width on the grid 42, half height 36.
    const Case cases[] = {
        {0, 1, LINK_LEFT, {124, 221}},
        {0, 1, LINK_RIGHT, {166, 221}},
        {0, 14, LINK_LEFT, {115, 217}},
        {0, 1, LINK_TOP, {142, 200}},
        {0, 1, LINK_BOTTOM, {142, 280}},
        {2, 1, LINK_LEFT, {129, 220}},
        {6, 1, LINK_RIGHT, {161, 219}},
        {1, 1, LINK_LEFT, {100, 236}},
        {10, 1, LINK_RIGHT, {190, 236}},
        {9, 1, LINK_LEFT, {129, 220}},
        {1, 1, 16, {-1, -1}},
    };
    // A new box per row, so these positions depend only on the row's kind, picture and side.
    for (const Case& c : cases) {
        CWPBox box;
        box.setPicture(c.picture);
        box.setRepresentation(c.kind);
        box.setRect(100, 200, 190, 280);
        // Side 16 is none of the four LINK_ sides, and its row expects (-1, -1).
        EXPECT_EQ(box.getLinkPosition(c.side), c.expected) << c.kind << " " << c.side;
    }
    // Left and top are 0, so x is the half width rounded down to a multiple of 6: a width of 95
    // gives 47 and then 42, a width of 96 gives 48 and stays 48.
    CWPBox wider;
    wider.setRect(0, 0, 95, 80);
    EXPECT_EQ(wider.getLinkPosition(LINK_TOP).x, 42) << "moves in steps of 6";
    wider.setRect(0, 0, 96, 80);
    EXPECT_EQ(wider.getLinkPosition(LINK_TOP).x, 48);
}

TEST(RoleBoxTest, KeepsTheBaseLinkPointsAndSize) {
    CRoleBox role;
    EXPECT_EQ(role.getMinimumSize(), CSize(42, 60));
    EXPECT_EQ(role.getMarkerSize(), CSize(6, 6));
    EXPECT_EQ(role.allowsMultipleLinks(), 1);
    role.setRect(100, 100, 160, 180);
    EXPECT_EQ(role.getLinkPosition(LINK_LEFT), CPoint(100, 140));
    EXPECT_EQ(role.getLinkPosition(LINK_TOP), CPoint(130, 100));
    // The comma operator sets the kind before reading the resource; only kinds 2 and 3 have their
    // own resource, and every other kind, 0 and -7 included, expects 176.
    for (int kind : {1, 2, 3, 4, 0, -7})
        EXPECT_EQ((role.setRoleKind(kind), role.getPictureResource()), kind == 2   ? 25848
                                                                       : kind == 3 ? 25849
                                                                                   : 176)
            << kind;
}

// One lane hit-test case: the orientation, a point in lane coordinates, and the expected DEHT_
// code.
struct LaneHitCase {
    int orientation;
    CPoint point;
    int code;
};

// The border counts within 2 pixels on either side: 1 inside or 1 outside hits, 3 inside or 3
// outside misses. Marker points return their marker code instead of DEHT_BODY.
TEST(SwimlaneTest, HitOnlyOnTheHeaderAndTheBorder) {
    // Lane (100, 100, 400, 300), drawn at zoom 1: a one-line title gives a
    // 20-pixel header across the top, or one column down the left side.
    const LaneHitCase cases[] = {
        {Swimlane::kVertical, {250, 200}, DEHT_NONE},    // the middle reaches what lies on the lane
        {Swimlane::kVertical, {250, 110}, DEHT_BODY},    // the header band
        {Swimlane::kVertical, {250, 125}, DEHT_NONE},    // below it
        {Swimlane::kVertical, {101, 150}, DEHT_BODY},    // within 2 of the left border
        {Swimlane::kVertical, {99, 150}, DEHT_BODY},     // outside by 1
        {Swimlane::kVertical, {97, 150}, DEHT_NONE},     // outside by 3
        {Swimlane::kVertical, {200, 299}, DEHT_BODY},    // the bottom border
        {Swimlane::kVertical, {103, 150}, DEHT_NONE},    // inside by 3
        {Swimlane::kVertical, {100, 100}, DEHT_TOPLEFT}, // a marker
        {Swimlane::kVertical, {400, 200}, DEHT_RIGHTMIDDLE},
        {Swimlane::kHorizontal, {110, 200}, DEHT_BODY}, // the header column
        {Swimlane::kHorizontal, {250, 200}, DEHT_NONE},
        {Swimlane::kHorizontal, {140, 200}, DEHT_NONE}, // beyond the one column
        {Swimlane::kHorizontal, {200, 101}, DEHT_BODY},
        {Swimlane::kHorizontal, {250, 300}, DEHT_BOTTOMMIDDLE},
    };
    for (const LaneHitCase& c : cases) {
        // A fresh lane per case, with a title, so the header size comes from a one-line title.
        Swimlane lane;
        lane.setTitle("Sales");
        lane.setOrientation(c.orientation);
        lane.setRect(100, 100, 400, 300);
        EXPECT_EQ(lane.getHitCode(c.point), c.code) << c.orientation << " " << c.point.x << "," << c.point.y;
    }
}

// At zoom 2 the editor asks with its screen rectangle, the lane's own
// coordinates with the lane's rectangle: both see the header as drawn.
TEST(SwimlaneTest, HitOnTheHeaderAtTheZoomOfTheLastDrawing) {
    Swimlane lane;
    lane.setTitle("Sales");
    lane.setRect(100, 100, 400, 300);
    DiagramPicture picture(900, 700, RGB(255, 255, 255));
    {
        DiagramDC dc(picture);
        // Drawn at zoom 2, so the later hit tests see the header at the size it was drawn.
        lane.drawObject(dc, 2.0, 0);
    }
    // The header height in zoomed pixels; the lane's own coordinates see half of it.
    const int height = lane.layoutHeader(2.0, 0).height;
    ASSERT_GE(height, 20);
    // The lane rectangle doubled is (200, 200, 800, 600), scrolled by 30 and 40, so the header
    // starts at screen y 160. With a height of 40, the screen band runs 160 to 200 and the lane
    // band 100 to 120.
    const CRect screen(200 - 30, 200 - 40, 800 - 30, 600 - 40); // scrolled by 30, 40
    EXPECT_EQ(lane.getHitCodeInRect(CPoint(470, 160 + height - 2), screen), DEHT_BODY);
    EXPECT_EQ(lane.getHitCodeInRect(CPoint(470, 160 + height + 4), screen), DEHT_NONE);
    EXPECT_EQ(lane.getHitCode(CPoint(250, 100 + height / 2 - 2)), DEHT_BODY);
    EXPECT_EQ(lane.getHitCode(CPoint(250, 100 + height / 2 + 3)), DEHT_NONE);
}

TEST(SwimlaneTest, LinksAttachAlongTheSidesOrAtTheEnds) {
    struct Case {
        int orientation;
        int side;
        CPoint expected;
    };
    // On the long sides the coordinate along the side is -1, for example x on the top and bottom
    // of a horizontal lane; the ends give their middles, for example (100, 200) for the left end.
    const Case cases[] = {
        {Swimlane::kHorizontal, LINK_TOP, {-1, 100}},   {Swimlane::kHorizontal, LINK_BOTTOM, {-1, 300}},
        {Swimlane::kHorizontal, LINK_LEFT, {100, 200}}, {Swimlane::kHorizontal, LINK_RIGHT, {400, 200}},
        {Swimlane::kVertical, LINK_LEFT, {100, -1}},    {Swimlane::kVertical, LINK_RIGHT, {400, -1}},
        {Swimlane::kVertical, LINK_TOP, {250, 100}},    {Swimlane::kVertical, LINK_BOTTOM, {250, 300}},
    };
    for (const Case& c : cases) {
        Swimlane lane;
        lane.setOrientation(c.orientation);
        lane.setRect(100, 100, 400, 300);
        EXPECT_EQ(lane.getLinkPosition(c.side), c.expected) << c.orientation << " " << c.side;
    }
    Swimlane placed;
    placed.setRect(40, 30, 41, 31);
    // The top-left is kept and the lane becomes 100 x 100; the marker size is then 8 x 8.
    placed.applyDefaultSize();
    EXPECT_EQ(placed.getRect(), CRect(40, 30, 140, 130));
    EXPECT_EQ(placed.getMarkerSize(), CSize(8, 8));
}

} // namespace
