#pragma once

#include <random>

#include "engine/forecast/ForecastSheet.h"

namespace vuna::testing {

// Returns a random sheet with at least one multiple match and at most `maxLines` lines in its expansion,
// with favourite and rival marks and priority matches in any column when `marks` is set.
ForecastSheet randomSheet(std::mt19937& random, int maxLines, bool marks);

}  // namespace vuna::testing
