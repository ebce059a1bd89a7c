#pragma once

#include <array>

#include "engine/results/DrawHistory.h"
#include "engine/results/FloatSum.h"
#include "engine/results/SelectionMarks.h"

namespace vuna {

// One club's record from its own side, over its marked matches.
struct ClubSummary {
    int count = 0;
    int wins = 0, draws = 0, losses = 0;
    int homeMatches = 0, awayMatches = 0, homeWins = 0, awayWins = 0;
    float goalsFor = 0, goalsAgainst = 0;
    float homeGoalsSum = 0, awayGoalsSum = 0;  // the club's own goals at home and away
    std::array<FloatSum, 3> voteRate{};        // "1" over home matches, "0" over all, "2" over away matches
    std::array<long long, 3> voteCount{};
    std::array<long long, 3> prize{};
};

// Returns club code `code`'s record over the marked matches of draws from..to.
ClubSummary summariseClub(const DrawHistory& history, const SelectionMarks& marks, int code, int from,
                          int to);

}  // namespace vuna
