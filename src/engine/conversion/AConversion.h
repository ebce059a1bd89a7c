#pragma once

#include "engine/conversion/ConversionRun.h"

namespace vuna {

// Returns the known covering size at distance two for W doubles and T triples (1 where none is listed).
int thirdPrizeCovering(int doubles, int triples);
// Returns the known covering size at distance one for W doubles and T triples (1 where none is listed;
// 192 for eleven doubles).
int secondPrizeCovering(int doubles, int triples);
// Returns a rounded to the nearest integer, halves to even, a negative result becoming 1.
int roundTargetCount(double a);
// Returns the number of greedy steps less one for the variant, the HLevel, the covering size T0 and the
// lines kept before the greedy steps.
int targetCount(AVariant variant, int hLevel, int coveringSize, long long keptBefore);

// Runs an A conversion: A2 and A3 grow the list from the first expanded line by greedy covering steps,
// the improved H conversion first thins the expansion as the H conversion does.
ConversionResult runAConversion(const ForecastSheet& sheet, const ConversionParameters& params,
                                AVariant variant, bool accuracyFirst, UniformSource& random,
                                const Clock& clock, RunControl& control);

}  // namespace vuna
