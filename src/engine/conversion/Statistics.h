#pragma once

#include <vector>

#include "engine/conversion/ConversionStats.h"
#include "engine/conversion/Expansion.h"
#include "engine/conversion/RunControl.h"

namespace vuna {

// Counts, over every line of the expansion taken as the result, the best prize that the kept lines win
// (KE5, KE6, KE7) and how many of them win (agreement 11 or more); sets KKK and KeptCount = KE5. Kept lines
// may lie outside the grid, repeat, or be kNoLine. Returns false when the run was stopped.
bool countWins(const Expansion& expansion, const std::vector<LineCode>& kept, ConversionStats& stats,
               RunControl& control);

// Returns the prize statistics of any list against a sheet (no favourite adjustment, no times).
ConversionStats listStatistics(const ForecastSheet& sheet, const std::vector<LineCode>& lines);

// Sets endTime and the elapsed minutes and seconds (0 when the clock passed midnight).
void setEndTime(ConversionStats& stats, double endTime);

}  // namespace vuna
