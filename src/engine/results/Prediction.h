#pragma once

#include <array>
#include <string_view>

#include "engine/results/DrawHistory.h"
#include "engine/results/TeamStats.h"

namespace vuna {

// A club's last five results from its side, most recent first: 1 win, 2 draw, 3 loss, 4 other, 0 none.
using LastFive = std::array<int, 5>;

constexpr int kRuleCount = 10;
// A rule's outcome digit (1, 0, 2), or kNoPrediction when a club of the match has no figure for it.
constexpr int kNoPrediction = -1;
using RuleResults = std::array<int, kRuleCount>;

// Returns the result of a match from one club's side: 1 win, 2 draw, 3 loss, 4 other.
int resultFromSide(int result, bool clubIsHome);

// Returns club code `code`'s last five: from the last draw down to draw 1, the first match of each draw
// in which the club plays. A code that names no club has none.
LastFive lastFive(const DrawHistory& history, int code);

// Returns the form points of a last five: win 1, draw 2, loss 3, other 2, none 0.
int formPoints(const LastFive& entries);

// Returns the ten rules for a match; `home` or `away` is null for a code that names no club.
RuleResults predictionRules(const TeamStats* home, const TeamStats* away, const LastFive& homeLast,
                            const LastFive& awayLast);

// Returns the label of rule k (0-9).
std::string_view ruleLabel(int k);

}  // namespace vuna
