#pragma once

#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/UniformSource.h"
#include "engine/conversion/ConversionParameters.h"
#include "engine/conversion/ConversionRun.h"
#include "engine/forecast/ForecastSheet.h"

// Slow, literal versions of the search conversions: the steps exactly as written, all pairs compared, the
// kept set as entries 0 to KKK - 1 of one array. They are plain rather than deliberately slow (a line is a
// packed code, agreement one XOR and a popcount), so that they are a fair baseline for the benchmarks as
// well as the oracle of the differential tests.
namespace vuna::reference {

// Returns the expansion of the sheet in run order.
std::vector<LineCode> expandSheet(const ForecastSheet& sheet);

// Returns the covering size T0 of the A conversion's 3rd-prize or 2nd-prize table for W doubles and T
// triples, 1 where the table has no entry.
int coveringSize(bool thirdPrize, int w, int t);

// The H conversion.
ConversionResult hConversion(const ForecastSheet& sheet, const ConversionParameters& params,
                             UniformSource& random, const Clock& clock);

// The A conversion (A2, A3 and the improved H conversion).
ConversionResult aConversion(const ForecastSheet& sheet, const ConversionParameters& params, AVariant variant,
                             bool accuracyFirst, UniformSource& random, const Clock& clock);

// The probability evaluation of a list.
ConversionResult evaluate(const ForecastSheet& sheet, const std::vector<LineCode>& lines,
                          const ConversionParameters& params, bool afterSearchConversion, const Clock& clock);

}  // namespace vuna::reference
