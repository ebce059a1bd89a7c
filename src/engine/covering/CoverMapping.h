#pragma once

#include <vector>

#include "engine/conversion/ConversionStats.h"
#include "engine/conversion/LineCode.h"
#include "engine/forecast/ForecastSheet.h"
#include "engine/systems/ReductionSystem.h"

namespace vuna {

// Returns the canonical form of a list of canonical numbers: each key's symbols relabelled by falling
// frequency (so that the favourite outcome, which takes symbol 0 on a sheet, is on the most lines; ties keep
// the lower symbol first), repeated lines dropped, numbers in increasing order. Relabelling within a key
// keeps the covering radius.
std::vector<int> canonicalForm(int doubles, int triples, const std::vector<int>& lines);

// Returns a canonical list as the patterns of a reduction system (double keys "3"/"4", triple keys
// "1"/"2"/"0"), so that it is applied to a sheet as the stored systems are.
ReductionSystem coverSystem(int doubles, int triples, const std::vector<int>& lines);

// Returns a canonical list laid onto a sheet with W doubles and T triples in any matches: the k-th double
// (triple) in match order takes key k, "3" its first marked outcome, and the favourite mapping of the
// stored systems lets symbol 0 stand for each match's favourite. The sheet must have W doubles, T triples
// and every match marked.
std::vector<LineCode> mapCoverOntoSheet(const ForecastSheet& sheet, const std::vector<int>& lines);

// Returns whether the lines give every result of the sheet a line within the radius (1: KE5 + KE6 = KKK,
// 2: KE5 + KE6 + KE7 = KKK), counted with the conversions' statistics code.
bool coversSheet(const ForecastSheet& sheet, const std::vector<LineCode>& lines, int radius);
// Returns whether statistics show every result won within the radius.
bool guaranteeHolds(const ConversionStats& stats, int radius);

}  // namespace vuna
