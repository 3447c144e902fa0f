// The records of the work product, role and swimlane nodes: every field
// count a diagram file may hold, read through the factory and written back
// whole, byte for byte.

#include "CRoleBox.h"
#include "CWPBox.h"
#include "DiagramEntityFactory.h"
#include "Swimlane.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace {

// One case per record line: the line to read, a label that names the case in failure messages, and
// the exact line expected back.
struct RecordCase {
    const char* what;
    const char* line;
    const char* written; // null: the line itself
};

// The seven-field case keeps the default look in the fields after it ("0,0,1,,,0,0,0,12,Arial,1").
// Once the record runs past that, the fields it lacks come back as 0 or empty. With 13 fields, the
// red 200 is followed by "0,0,0,,0": an empty face and no bold.
const RecordCase kWorkProductCases[] = {
    {"7 fields: the blue page, bold black Arial 12", "WorkProduct:10,20,100,90,Plan,G1,K9;",
     "WorkProduct:10.000000,20.000000,100.000000,90.000000,Plan,G1,K9,0,0,1,,,0,0,0,12,Arial,1;"},
    {"8 fields: representation and picture read beyond the end", "WorkProduct:10,20,100,90,Plan,G1,K9,3;",
     "WorkProduct:10.000000,20.000000,100.000000,90.000000,Plan,G1,K9,3,0,0,,,0,0,0,12,Arial,1;"},
    {"9 fields: the representation, picture 0", "WorkProduct:10,20,100,90,Plan,G1,,0,6;",
     "WorkProduct:10.000000,20.000000,100.000000,90.000000,Plan,G1,,0,6,0,,,0,0,0,12,Arial,1;"},
    {"13 fields: red, then zeros and an empty face", "WorkProduct:0,0,50,70,A,G2,,0,2,3,Un,pic.png,200;",
     "WorkProduct:0.000000,0.000000,50.000000,70.000000,A,G2,,0,2,3,Un,pic.png,200,0,0,0,,0;"},
    {"every field",
     "WorkProduct:1.500000,2.000000,101.000000,92.000000,Plan\\comma draft,G3,N404,4,10,2,Plan\\colon "
     "L2,,10,20,30,16,Times New Roman,0;",
     nullptr},
    {"titles with every escape",
     "WorkProduct:0.000000,0.000000,60.000000,80.000000,a\\colon b\\semicolon c\\newline d,G4,,0,1,8,"
     "\\comma\\colon,,0,0,0,12,Arial,1;",
     nullptr},
    {"too small for its picture: grows to 42 x 66", "WorkProduct:0,0,10,10,P,G5,,0,0,1;",
     "WorkProduct:0.000000,0.000000,42.000000,66.000000,P,G5,,0,0,1,,,0,0,0,12,Arial,1;"},
};

// Roles follow the work product pattern. Up to ten fields, the missing font fields keep black
// Arial 12 bold. Once the eleventh, the text red, is present, the rest are written as "0,0,0,,0".
const RecordCase kRoleCases[] = {
    {"7 fields: kind 1, bold black Arial 12", "role:0,0,60,80,Owner,G1,K;",
     "role:0.000000,0.000000,60.000000,80.000000,Owner,G1,K,0,,1,0,0,0,12,Arial,1;"},
    {"8 fields: the group", "role:0,0,60,80,Owner,G1,K,7;",
     "role:0.000000,0.000000,60.000000,80.000000,Owner,G1,K,7,,1,0,0,0,12,Arial,1;"},
    {"10 fields: the kind, the default caption", "role:0,0,60,80,Owner,G1,,0,Responsable,3;",
     "role:0.000000,0.000000,60.000000,80.000000,Owner,G1,,0,Responsable,3,0,0,0,12,Arial,1;"},
    {"11 fields: red, then zeros and an empty face", "role:0,0,60,80,Owner,G1,,0,L2,2,200;",
     "role:0.000000,0.000000,60.000000,80.000000,Owner,G1,,0,L2,2,200,0,0,0,,0;"},
    {"every field",
     "role:5.000000,6.000000,70.000000,90.000000,Chef\\semicolon lead,G2,N3,1,Chef\\newline L2,2,1,2,3,10,"
     "Courier New,0;",
     nullptr},
    {"too small: grows to 42 x 60", "role:0,0,10,10,R,G3,,0,,1,0,0,0,12,Arial,1;",
     "role:0.000000,0.000000,42.000000,60.000000,R,G3,,0,,1,0,0,0,12,Arial,1;"},
};

// A swimlane record holds 24 fields: the six-field lead, lane kind, second title, orientation,
// text colour, font, three more, six fill bytes and a key. The two fills stay white until the 18th
// field appears. From then on, the missing fill bytes read as 0 and the key as empty.
const RecordCase kSwimlaneCases[] = {
    {"7 fields: a vertical UML lane, black Arial 14, white", "swimlane:0,0,200,100,Lane,G1,4;",
     "swimlane:0.000000,0.000000,200.000000,100.000000,Lane,G1,4,,0,0,0,0,14,Arial,0,0,0,255,255,255,255,"
     "255,255,;"},
    {"8 fields: the second-language title", "swimlane:0,0,200,100,Lane,G1,0,Couloir;",
     "swimlane:0.000000,0.000000,200.000000,100.000000,Lane,G1,0,Couloir,0,0,0,0,14,Arial,0,0,0,255,255,"
     "255,255,255,255,;"},
    {"9 fields: the orientation", "swimlane:0,0,200,100,Lane,G1,0,,1;",
     "swimlane:0.000000,0.000000,200.000000,100.000000,Lane,G1,0,,1,0,0,0,14,Arial,0,0,0,255,255,255,255,"
     "255,255,;"},
    {"10 fields: red, the rest of 9-16 read as 0 or empty", "swimlane:0,0,200,100,Lane,G1,0,,1,90;",
     "swimlane:0.000000,0.000000,200.000000,100.000000,Lane,G1,0,,1,90,0,0,0,,0,0,0,255,255,255,255,255,"
     "255,;"},
    {"17 fields: text, font, kind and marker; white fills, no key",
     "swimlane:0,0,200,100,Lane,G1,0,,0,1,2,3,11,Verdana,1,2,1;",
     "swimlane:0.000000,0.000000,200.000000,100.000000,Lane,G1,0,,0,1,2,3,11,Verdana,1,2,1,255,255,255,"
     "255,255,255,;"},
    {"18 fields: body red, then zeros and no key",
     "swimlane:0,0,200,100,Lane,G1,0,,0,1,2,3,11,Verdana,1,2,1,9;",
     "swimlane:0.000000,0.000000,200.000000,100.000000,Lane,G1,0,,0,1,2,3,11,Verdana,1,2,1,9,0,0,0,0,0,;"},
    {"every field",
     "swimlane:10.000000,20.000000,410.000000,220.000000,Sales\\comma east,G2,3,Ventes,1,0,0,128,12,"
     "Arial,1,2,0,240,240,255,200,200,255,N404;",
     nullptr},
    {"too small: grows to 60 x 60", "swimlane:0,0,10,10,L,G3,0;",
     "swimlane:0.000000,0.000000,60.000000,60.000000,L,G3,0,,0,0,0,0,14,Arial,0,0,0,255,255,255,255,255,"
     "255,;"},
};

// Each line must build a Node of exactly that class. Its rewrite must equal the expected line.
// That rewrite, read again, must write the same text, so the written form is a fixed point.
template <class Node> void checkRecords(const RecordCase* begin, const RecordCase* end) {
    for (const RecordCase* c = begin; c != end; ++c) {
        std::unique_ptr<CDiagramEntity> entity = createDiagramEntityFromRecord(c->line, nullptr);
        ASSERT_TRUE(entity) << c->what;
        // Comparing type_info objects demands the factory chose this exact class, not just some
        // diagram entity.
        ASSERT_EQ(typeid(*entity), typeid(Node)) << c->what;
        const CString written = entity->toRecordLine();
        // A null expected line marks a case already in written form: six-decimal coordinates and
        // every field present, with escapes kept as they are.
        EXPECT_EQ(written.str(), c->written ? c->written : c->line) << c->what;
        // What is written reads back as itself.
        std::unique_ptr<CDiagramEntity> again = createDiagramEntityFromRecord(written, nullptr);
        ASSERT_TRUE(again) << c->what;
        // This compares against the first rewrite, not the case's line, so short records are
        // checked after their gaps are filled.
        EXPECT_EQ(again->toRecordLine(), written) << c->what;
    }
}

TEST(NodeRecordsTest, WorkProductRecordsOfEveryLength) {
    checkRecords<CWPBox>(std::begin(kWorkProductCases), std::end(kWorkProductCases));
}

TEST(NodeRecordsTest, RoleRecordsOfEveryLength) {
    checkRecords<CRoleBox>(std::begin(kRoleCases), std::end(kRoleCases));
}

TEST(NodeRecordsTest, SwimlaneRecordsOfEveryLength) {
    checkRecords<Swimlane>(std::begin(kSwimlaneCases), std::end(kSwimlaneCases));
}

// Loading short records straight into the nodes, the getters must show the defaults untouched. A
// work product is artistic, picture 1 with resource 177, group 0, Arial 12 bold. A role given only
// its kind keeps black text. A lane is a vertical UML lane, white, 14 point, not bold, with no
// key.
TEST(NodeRecordsTest, ShortRecordsKeepTheDefaultLook) {
    CWPBox box;
    ASSERT_TRUE(box.loadFromRecord("WorkProduct:0,0,90,90,P,G1,;"));
    EXPECT_EQ(box.getRepresentation(), CWPBox::kArtistic);
    EXPECT_EQ(box.getPicture(), 1);
    EXPECT_EQ(box.getPictureResource(), 177);
    EXPECT_EQ(box.getGroup(), 0);
    EXPECT_EQ(box.getTitleL2(), "");
    EXPECT_EQ(box.getFontName(), "Arial");
    EXPECT_EQ(box.getFontSize(), 12);
    EXPECT_EQ(box.getBold(), 1);

    CRoleBox role;
    ASSERT_TRUE(role.loadFromRecord("role:0,0,60,80,R,G2,,0,,4;"));
    EXPECT_EQ(role.getRoleKind(), 4);
    EXPECT_EQ(role.getTextColor(), RGB(0, 0, 0));

    Swimlane lane;
    ASSERT_TRUE(lane.loadFromRecord("swimlane:0,0,200,100,L,G3,0;"));
    EXPECT_EQ(lane.getOrientation(), Swimlane::kVertical);
    EXPECT_EQ(lane.getLaneKind(), Swimlane::kUmlSwimlane);
    EXPECT_EQ(lane.getBodyColor(), RGB(255, 255, 255));
    EXPECT_EQ(lane.getHeaderColor(), RGB(255, 255, 255));
    EXPECT_EQ(lane.getFontSize(), 14);
    EXPECT_EQ(lane.getBold(), 0);
    EXPECT_EQ(lane.getItemKey(), "");
}

// parseRecordFields takes the fields its class knows from the front of the string and leaves the
// rest in it. The work product takes 18 fields and leaves "x,y". The role takes 16 and leaves
// "more". The swimlane takes 24, ending at key K, and leaves "tail". A record that ends early,
// with its semicolon, leaves nothing.
TEST(NodeRecordsTest, HandBackTheFieldsBeyondTheirOwn) {
    struct Case {
        std::function<std::unique_ptr<CDiagramEntity>()> make;
        const char* fields;
        const char* left;
    };
    const Case cases[] = {
        {[] { return std::make_unique<CWPBox>(); }, "0,0,50,70,A,G2,,0,2,3,Un,,0,0,0,12,Arial,1,x,y;", "x,y"},
        {[] { return std::make_unique<CWPBox>(); }, "0,0,50,70,A,G2,,0;", ""},
        {[] { return std::make_unique<CRoleBox>(); }, "0,0,60,80,R,G1,,0,,1,0,0,0,12,Arial,1,more;", "more"},
        {[] { return std::make_unique<Swimlane>(); },
         "0,0,200,100,L,G1,0,,0,0,0,0,14,Arial,0,0,0,255,255,255,255,255,255,K,tail;", "tail"},
        {[] { return std::make_unique<Swimlane>(); }, "0,0,200,100,L,G1,0,,0,0,0,0,14,Arial,0,0,0,5;", ""},
    };
    for (const Case& c : cases) {
        auto node = c.make();
        CString fields = c.fields;
        // fields is a copy, so the parser may shorten it without touching the case's text.
        ASSERT_TRUE(node->parseRecordFields(fields)) << c.fields;
        EXPECT_EQ(fields, c.left) << c.fields;
    }
}

// Six fields are too few for any of the three kinds. The keywords must match their case exactly:
// "workproduct", "Role" and "Swimlane" are refused even with enough fields.
TEST(NodeRecordsTest, RefuseTooFewFieldsAndOtherKeywords) {
    for (const char* line :
         {"WorkProduct:1,2,3,4,a,b;", "role:1,2,3,4,a,b;", "swimlane:1,2,3,4,a,b;",
          "workproduct:1,2,3,4,a,b,c,0;", "Role:1,2,3,4,a,b,c,0;", "Swimlane:1,2,3,4,a,b,0;"}) {
        EXPECT_FALSE(createDiagramEntityFromRecord(line, nullptr)) << line;
    }
}

} // namespace
