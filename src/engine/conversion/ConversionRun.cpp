#include "engine/conversion/ConversionRun.h"

#include "engine/conversion/RunFrame.h"
#include "engine/conversion/Statistics.h"
#include "engine/forecast/MarkCounts.h"

namespace vuna {

ConversionStats beginRunStats(const ForecastSheet& sheet, const Clock& clock) {
    ConversionStats stats;
    stats.startTime = clock.secondsSinceMidnight();
    stats.favouriteMatchCount = favouriteMatchCount(sheet.favourites);
    return stats;
}

ConversionResult finishConversion(const ForecastSheet& sheet, const ConversionParameters& params,
                                  const Expansion& expansion, std::vector<LineCode> kept,
                                  ConversionStats stats, UniformSource& random, const Clock& clock,
                                  RunControl& control) {
    ConversionResult result;
    if (!params.fixedMode)
        relabelEquivalentMatches(sheet, kept, random);
    if (stats.favouriteMatchCount > 0)
        stats.favouriteHits = adjustForFavourites(sheet, params.favouriteLevel, kept);
    if (!countWins(expansion, kept, stats, control)) {
        result.status = RunStatus::kStopped;
        return result;
    }
    setEndTime(stats, clock.secondsSinceMidnight());
    const MarkCounts counts = countMarks(sheet.grid);
    stats.wa5 = counts.doubles;
    stats.ta5 = counts.triples;
    result.stats = stats;
    if (stats.ke5 > kMaxConvertedLines) {
        result.status = RunStatus::kTooManyLines;
        return result;
    }
    for (LineCode line : kept) {
        if (line != kNoLine)
            result.lines.push_back(line);
    }
    return result;
}

bool thinExpansion(const Expansion& expansion, int t, std::vector<LineCode>& kept, std::int64_t& keptCount,
                   RunControl& control) {
    const int size = expansion.size();
    std::vector<int> near;
    for (int i = 0; i + 1 < size; ++i) {
        if (kept[i] == kNoLine)
            continue;
        if (control.progress(4, size - i))
            return false;
        near.clear();
        // A kept line before i lies farther than the radius from i, so only later lines are removed.
        expansion.laterInBall(i, 2 + t, near);
        for (int j : near) {
            if (kept[j] != kNoLine) {
                kept[j] = kNoLine;
                --keptCount;
            }
        }
    }
    return true;
}

bool markCovered(const Expansion& expansion, const std::vector<LineCode>& kept, int radius,
                 std::vector<std::uint8_t>& coverState, std::int64_t& uncoveredCount, RunControl& control) {
    const int size = expansion.size();
    std::vector<int> near;
    for (int i = 0; i < size; ++i) {
        if (kept[i] == kNoLine)
            continue;
        if (control.progress(3, size - i))
            return false;
        near.clear();
        expansion.ballOf(i, radius, near);
        for (int j : near) {
            if (coverState[j] == 0) {
                coverState[j] = 2;
                --uncoveredCount;
            }
        }
    }
    return true;
}

}  // namespace vuna
