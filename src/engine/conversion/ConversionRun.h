#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/UniformSource.h"
#include "engine/conversion/ConversionParameters.h"
#include "engine/conversion/ConversionStats.h"
#include "engine/conversion/Expansion.h"
#include "engine/conversion/RunControl.h"

namespace vuna {

constexpr int kMaxConvertedLines = 1500;

enum class RunStatus {
    kFinished,      // lines and stats hold the new list
    kStopped,       // STOP was pressed: nothing is to change
    kTooManyLines,  // more than 1500 lines: stats hold the report, the list stays as it was
};

// What an H or A conversion or an evaluation produced.
struct ConversionResult {
    RunStatus status = RunStatus::kFinished;
    std::vector<LineCode> lines;  // the kept lines in index order (empty for an evaluation)
    ConversionStats stats;
};

// Returns the statistics at the start of a run: start time and favourite match count.
ConversionStats beginRunStats(const ForecastSheet& sheet, const Clock& clock);

// The common end of the H and A conversions: relabelling (FixedMode off), favourite adjustment,
// statistics and the 1500-line limit. `kept` is indexed like the expansion, kNoLine for lines not kept.
ConversionResult finishConversion(const ForecastSheet& sheet, const ConversionParameters& params,
                                  const Expansion& expansion, std::vector<LineCode> kept,
                                  ConversionStats stats, UniformSource& random, const Clock& clock,
                                  RunControl& control);

// Greedy thinning: keeps, in expansion order, the lines that differ in more than 2 + t matches from every
// line kept before. Returns false when stopped.
bool thinExpansion(const Expansion& expansion, int t, std::vector<LineCode>& kept, std::int64_t& keptCount,
                   RunControl& control);

// Marks every expanded line within `radius` differing matches of a kept line as covered (state 2); a kept
// entry is the expanded line of its index, as before the relabelling. Returns false when stopped.
bool markCovered(const Expansion& expansion, const std::vector<LineCode>& kept, int radius,
                 std::vector<std::uint8_t>& coverState, std::int64_t& uncoveredCount, RunControl& control);

}  // namespace vuna
