/*
 * Settles a link kind by a table scan: settleKind tries each rule in order, stops at the first
 * whose end condition holds for the two entity types, and takes from it the corrected kind and the
 * radios to disable. Kinds 0-10 index kKindRadios directly, and radios map back by searching it.
 * The organisational-chart and conversation radios are added after the scan, whether or not a rule
 * matched.
 */
#include "LinkKindRules.h"

#include <algorithm>

namespace linkkinds {

int radioOfKind(int kind) {
    // The array has 11 entries, so the bounds check makes 11 or -1 give 0 instead of reading
    // outside it.
    return kind >= 0 && kind <= 10 ? kKindRadios[kind] : 0;
}

int kindOfRadio(int radio) {
    // The ids are distinct, so each radio maps back to exactly one kind: 1170 gives 5.
    for (int kind = 0; kind <= 10; ++kind)
        if (kKindRadios[kind] == radio)
            return kind;
    return -1;
}

namespace {

// Either: source or target is one of the types; Both: each is; TargetNotSource: the target is and
// the source is not; Source: the source is, whatever the target.
enum class Ends { Either, Both, TargetNotSource, Source };

// Which kinds a rule corrects: those outside its list, or those in it.
enum class Corrects { AllBut, Only };

// One row of the rules: the condition on the two types, the kinds it
// corrects and into which kind, the radios disabled.
struct Rule {
    Ends ends;
    // Up to two type names; a null second entry means the rule names one type.
    const char* types[2];
    Corrects corrects;
    std::vector<int> kinds;
    int corrected;
    std::vector<int> disabled;
};

const std::vector<Rule>& rules() {
    // Order matters because the first rule that applies wins: a link from a flowchart_label to an
    // Activity is settled by rule 1 and never reaches rule 4.
    static const std::vector<Rule> table = {
        {Ends::Either,
         {"flowchart_label", nullptr},
         Corrects::AllBut,
         {2, 7, 8},
         2,
         {1163, 1166, 1167, 1164, 1170, 1171}},
        {Ends::Either,
         {"WorkProduct", nullptr},
         Corrects::AllBut,
         {2, 7, 8},
         7,
         {1163, 1166, 1167, 1164, 1170, 1171}},
        {Ends::Either, {"swimlane", nullptr}, Corrects::Only, {0, 3, 4}, 1, {1163, 1166, 1167}},
        {Ends::Both, {"Activity", nullptr}, Corrects::Only, {2, 3, 7, 8}, 0, {1165, 1168, 1169, 1166}},
        {Ends::Either,
         {"horizontalForkJoinNode", "verticalForkJoinNode"},
         Corrects::AllBut,
         {0},
         0,
         {1166, 1167, 1164, 1170, 1171, 1165, 1168, 1169}},
        {Ends::TargetNotSource,
         {"flowchart_condition", nullptr},
         Corrects::AllBut,
         {0, 4},
         0,
         {1166, 1164, 1170, 1171, 1165, 1168, 1169}},
        {Ends::Source,
         {"flowchart_condition", nullptr},
         Corrects::AllBut,
         {0, 3},
         0,
         {1167, 1164, 1170, 1171, 1165, 1168, 1169}},
        {Ends::Both,
         {"role", nullptr},
         Corrects::AllBut,
         {1, 5, 6, 9},
         9,
         {1165, 1168, 1169, 1166, 1167, 1163}},
    };
    return table;
}

bool isOneOf(const CString& type, const char* const types[2]) {
    for (int i = 0; i < 2; ++i)
        if (types[i] && type == types[i])
            return true;
    return false;
}

bool applies(const Rule& rule, const CString& source, const CString& target) {
    switch (rule.ends) {
    case Ends::Either:
        return isOneOf(source, rule.types) || isOneOf(target, rule.types);
    case Ends::Both:
        return isOneOf(source, rule.types) && isOneOf(target, rule.types);
    case Ends::TargetNotSource:
        return isOneOf(target, rule.types) && !isOneOf(source, rule.types);
    case Ends::Source:
        return isOneOf(source, rule.types);
    }
    return false;
}

} // namespace

Settled settleKind(const CString& sourceType, const CString& targetType, int kind) {
    Settled settled{kind, 0, {}};
    const std::vector<Rule>& table = rules();
    for (size_t i = 0; i < table.size(); ++i) {
        const Rule& rule = table[i];
        if (!applies(rule, sourceType, targetType))
            continue;
        const bool listed = std::find(rule.kinds.begin(), rule.kinds.end(), kind) != rule.kinds.end();
        // The kind changes when its being listed matches Only: an AllBut rule corrects kinds
        // outside its list, an Only rule kinds inside it. Rule 3 (swimlane, Only {0, 3, 4} into 1)
        // turns kind 3 into 1 and leaves kind 2 as it is.
        if (listed == (rule.corrects == Corrects::Only))
            settled.kind = rule.corrected;
        // Rule numbers start at 1 so that 0 can mean that none applied.
        settled.rule = static_cast<int>(i) + 1;
        settled.disabledRadios = rule.disabled;
        break;
    }
    // Added after the rule's own list, so a link between two roles is the only case that leaves
    // the organisational-chart radio enabled.
    if (!(sourceType == "role" && targetType == "role"))
        settled.disabledRadios.push_back(kOrganisationalChartRadio);
    settled.disabledRadios.push_back(kConversationRadio);
    return settled;
}

int segmentCount(int routingMode) {
    // Mode 0 gives one segment, mode 1 two, and every other value, negatives included, three.
    return routingMode == 0 ? 1 : routingMode == 1 ? 2 : 3;
}

} // namespace linkkinds
