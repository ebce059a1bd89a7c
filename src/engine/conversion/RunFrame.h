#pragma once

#include <array>
#include <vector>

#include "engine/base/UniformSource.h"
#include "engine/conversion/LineCode.h"
#include "engine/forecast/ForecastSheet.h"

namespace vuna {

// Kept lines per match and outcome column.
using OutcomeCounts = std::array<std::array<int, kOutcomeCount>, kMatchCount>;

// Returns the number of matches that carry a favourite or rival mark.
int favouriteMatchCount(const FavouriteMarks& favourites);

// Swaps equivalent matches (same number of marks, more than one, no favourite mark) at random and rewrites
// every kept line (kNoLine entries stay) so that it stays in the grid.
void relabelEquivalentMatches(const ForecastSheet& sheet, std::vector<LineCode>& kept, UniformSource& random);

// Returns the outcome counts of the kept lines.
OutcomeCounts countOutcomes(const std::vector<LineCode>& kept);

// Rewrites every kept line towards the favourite outcomes (by the outcome counts as they stand) and, when
// favouriteLevel is above 0, removes lines with too few favourite hits (their entries become kNoLine).
// Returns the favourite hits of the lines that stay.
long long adjustForFavourites(const ForecastSheet& sheet, int favouriteLevel, std::vector<LineCode>& kept);

}  // namespace vuna
