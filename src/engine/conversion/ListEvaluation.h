#pragma once

#include "engine/conversion/ConversionRun.h"

namespace vuna {

// Runs the probability evaluation of a list against the sheet: the list is not changed, only the
// statistics are computed. `afterSearchConversion` (the last conversion was an H or A conversion) lets the
// favourite adjustment run on the loaded lines, as it does in the window.
ConversionResult evaluateList(const ForecastSheet& sheet, const std::vector<LineCode>& lines,
                              const ConversionParameters& params, bool afterSearchConversion,
                              const Clock& clock, RunControl& control);

}  // namespace vuna
