#pragma once

#include "engine/forecast/ForecastGrid.h"
#include "engine/forecast/MarkCounts.h"

namespace vuna {

// Returns whether a grid can be converted at all: every match marked and not every mark a single.
bool gridReadyForConversion(const ForecastGrid& grid);

// Returns whether the H and A conversions and the probability evaluation are offered (HOk):
// 0 < 2W + 3T <= 28, except 27 or 28 above HLevel 8 and 26 above HLevel 16.
bool searchConversionAvailable(MarkCounts counts, int hLevel);

}  // namespace vuna
