#pragma once

#include <string>

#include "engine/results/DrawHistory.h"
#include "engine/results/MatchCard.h"

namespace vuna::test {

// Returns a results file for the history's first..last draws: the header and each of the twelve groups on
// a line of their own, or everything on one line when `oneLine`.
std::string resultsFileText(const DrawHistory& history, bool oneLine = false);

// Returns a match-card file of the card's used entries, with a closing "0" line when `terminated`.
std::string matchCardText(const MatchCard& card, bool terminated = true);

// Returns a history of `draws` draws (1..draws) with varied but fixed figures: clubs 1-26 meet in
// rotation, results, goals, vote rates (one decimal) and counts follow from the draw and match numbers.
DrawHistory sampleHistory(int draws);

// Returns a plain history of `draws` draws for figures worked out by hand: in match m club 2m + 1 meets club
// 2m + 2, at home in odd draws and away in even ones, and wins 2-0 at home or 1-0 away; the vote rates
// are 50, 30 and 20 for "1", "0" and "2", the counts 1000, 2000 and 3000, and the prizes 0.
DrawHistory pairedHistory(int draws);

}  // namespace vuna::test
