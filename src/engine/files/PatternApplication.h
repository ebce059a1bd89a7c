#pragma once

#include <string>
#include <vector>

#include "engine/base/UniformSource.h"
#include "engine/conversion/ConversionStats.h"
#include "engine/files/PatternFile.h"
#include "engine/forecast/ForecastSheet.h"

namespace vuna {

// What applying a pattern to the sheet gives.
struct PatternApplication {
    std::string refusal;          // why the pattern was not applied; empty when it was
    bool damagedPattern = false;  // refused for the pattern's own fault, not the sheet's
    std::vector<SingleLine> lines;
    std::string listText;
    // The pattern's statistics as a restored report shows them: no time, W and T of the sheet, KeptCount
    // the number of lines.
    ConversionStats stats;
    int pageCount = 0;

    bool refused() const { return !refusal.empty(); }
};

// Applies a pattern to a sheet with the same W and T: each match takes the row of the first stored match
// with its number of marks, turned into its own outcomes; with `fixedMode` off the rows of matches with
// equal numbers of marks are exchanged at random (draws from `uniform`); the favourite and rival marks
// then relabel their matches' rows. A sheet with an unmarked match, other W or T, or a damaged pattern is
// refused.
PatternApplication applyPattern(const PatternRecord& pattern, const ForecastSheet& sheet, bool fixedMode,
                                UniformSource& uniform);

}  // namespace vuna
