#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/results/DrawHistory.h"
#include "engine/results/FloatSum.h"
#include "engine/results/MatchSearch.h"

namespace vuna {

// The sums under a match list, over the marked matches of a range of draws, from the home side.
struct MatchSummary {
    int count = 0;
    int homeWins = 0, awayWins = 0, draws = 0;
    float homeGoals = 0, awayGoals = 0;
    std::array<FloatSum, 3> voteRate{};
    std::array<long long, 3> voteCount{};
    std::array<long long, 3> prize{};  // each draw once, at its first marked match

    // Returns sum / count as the screens show them; empty when nothing was counted.
    std::optional<double> perMatch(double sum) const;
};

// Returns the summary of the marked matches of draws from..to.
MatchSummary summariseMatches(const DrawHistory& history, const SelectionMarks& marks, int from, int to);

// Returns numerator / denominator, empty when the denominator is 0.
std::optional<double> floatRatio(double numerator, double denominator);

}  // namespace vuna
