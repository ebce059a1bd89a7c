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

}  // namespace vuna::test
