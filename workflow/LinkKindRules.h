#pragma once

// Which connecting-object kinds a link may stand for between two entity
// types, as the link properties dialog settles them when it opens: the first
// rule that applies corrects a kind that is not allowed and names the kind
// radios to disable. The organisational-chart link is allowed between two
// roles only, and the conversation never.

#include "CString.h"

#include <vector>

namespace linkkinds {

// The kind radios by kind 0-10.
constexpr int kKindRadios[] = {1163, 1164, 1165, 1166, 1167, 1170, 1171, 1168, 1169, 1172, 1174};
constexpr int kOrganisationalChartRadio = 1172;
constexpr int kConversationRadio = 1174;

// The radio of a kind, 0 for a value outside 0-10; the kind of a radio, -1
// for another id.
int radioOfKind(int kind);
int kindOfRadio(int radio);

struct Settled {
    int kind;                        // the kind, corrected when not allowed
    int rule;                        // 1-8, 0 when no rule applied
    std::vector<int> disabledRadios; // the kind radios to disable
};

// The types are the "from" and "to" entities' keywords (empty when the
// entity is not found).
Settled settleKind(const CString& sourceType, const CString& targetType, int kind);

// The number of segments of a routing mode: the label may sit on any.
int segmentCount(int routingMode);

} // namespace linkkinds
