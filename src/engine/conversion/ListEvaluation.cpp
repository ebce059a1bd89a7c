#include "engine/conversion/ListEvaluation.h"

#include "engine/conversion/RunFrame.h"
#include "engine/conversion/Statistics.h"
#include "engine/forecast/MarkCounts.h"

namespace vuna {

ConversionResult evaluateList(const ForecastSheet& sheet, const std::vector<LineCode>& lines,
                              const ConversionParameters& params, bool afterSearchConversion,
                              const Clock& clock, RunControl& control) {
    ConversionResult result;
    ConversionStats stats = beginRunStats(sheet, clock);
    const Expansion expansion(sheet);
    if (control.progress(5, -1))
        return {RunStatus::kStopped, {}, {}};
    std::vector<LineCode> kept = lines;
    if (stats.favouriteMatchCount > 0 && afterSearchConversion) {
        stats.favouriteHits = adjustForFavourites(sheet, params.favouriteLevel, kept);
    }
    if (!countWins(expansion, kept, stats, control))
        return {RunStatus::kStopped, {}, {}};
    setEndTime(stats, clock.secondsSinceMidnight());
    const MarkCounts counts = countMarks(sheet.grid);
    stats.wa5 = counts.doubles;
    stats.ta5 = counts.triples;
    result.stats = stats;
    return result;
}

}  // namespace vuna
