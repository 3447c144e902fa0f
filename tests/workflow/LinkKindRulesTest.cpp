// The connecting-object kinds a link may stand for between two entity
// types: the kind a rule corrects, the radios it disables, over type pairs.

#include "LinkKindRules.h"

#include <gtest/gtest.h>

#include <set>

using namespace linkkinds;

namespace {

struct KindCase {
    const char* source;
    const char* target;
    int kind;
    int settledKind;
    int rule;
    std::set<int> enabled; // the kind radios left enabled
};

const KindCase kKindCases[] = {
    // Two activities: no association nor default flow.
    {"Activity", "Activity", 2, 0, 4, {1163, 1164, 1167, 1170, 1171}},
    {"Activity", "Activity", 4, 4, 4, {1163, 1164, 1167, 1170, 1171}},
    // A label or a work product at either end: associations only.
    {"Activity", "flowchart_label", 0, 2, 1, {1165, 1168, 1169}},
    {"WorkProduct", "Activity", 1, 7, 2, {1165, 1168, 1169}},
    {"WorkProduct", "Activity", 8, 8, 2, {1165, 1168, 1169}},
    // The label's rule comes before the work product's.
    {"WorkProduct", "flowchart_label", 5, 2, 1, {1165, 1168, 1169}},
    // A swimlane: sequence flows become message flows, the others stay.
    {"swimlane", "Activity", 3, 1, 3, {1164, 1165, 1168, 1169, 1170, 1171}},
    {"Activity", "swimlane", 7, 7, 3, {1164, 1165, 1168, 1169, 1170, 1171}},
    // Fork and join bars: sequence flow only.
    {"verticalForkJoinNode", "Activity", 4, 0, 5, {1163}},
    {"Activity", "horizontalForkJoinNode", 0, 0, 5, {1163}},
    // Into a decision node: sequence or conditional flow; out of one:
    // sequence or default flow; between two: as out of one.
    {"Activity", "flowchart_condition", 3, 0, 6, {1163, 1167}},
    {"Activity", "flowchart_condition", 4, 4, 6, {1163, 1167}},
    {"flowchart_condition", "Activity", 4, 0, 7, {1163, 1166}},
    {"flowchart_condition", "flowchart_condition", 3, 3, 7, {1163, 1166}},
    // Two roles: the organisational-chart link, enabled there only.
    {"role", "role", 0, 9, 8, {1164, 1170, 1171, 1172}},
    {"role", "role", 5, 5, 8, {1164, 1170, 1171, 1172}},
    // No rule: the kind stays, also outside 0-10.
    {"role", "Activity", 3, 3, 0, {1163, 1164, 1165, 1166, 1167, 1168, 1169, 1170, 1171}},
    {"", "Activity", 15, 15, 0, {1163, 1164, 1165, 1166, 1167, 1168, 1169, 1170, 1171}},
    {"Activity", "Activity", 15, 15, 4, {1163, 1164, 1167, 1170, 1171}},
};

TEST(LinkKindRulesTest, FirstRuleThatAppliesSettlesTheKindAndTheRadios) {
    for (const auto& c : kKindCases) {
        const Settled settled = settleKind(c.source, c.target, c.kind);
        const std::string what =
            std::string(c.source) + " -> " + c.target + " kind " + std::to_string(c.kind);
        EXPECT_EQ(settled.kind, c.settledKind) << what;
        EXPECT_EQ(settled.rule, c.rule) << what;
        std::set<int> enabled(std::begin(kKindRadios), std::end(kKindRadios));
        for (int radio : settled.disabledRadios)
            enabled.erase(radio);
        EXPECT_EQ(enabled, c.enabled) << what;
    }
}

TEST(LinkKindRulesTest, RadiosAndKindsAndSegments) {
    EXPECT_EQ(radioOfKind(9), 1172);
    EXPECT_EQ(radioOfKind(11), 0);
    EXPECT_EQ(kindOfRadio(1168), 7);
    EXPECT_EQ(kindOfRadio(1045), -1);
    EXPECT_EQ(segmentCount(0), 1);
    EXPECT_EQ(segmentCount(1), 2);
    for (int mode = 2; mode <= 6; ++mode)
        EXPECT_EQ(segmentCount(mode), 3) << mode;
}

} // namespace
