#pragma once

#include <array>
#include <cstdint>

namespace vuna {

// The statistics of a converted or evaluated list against the sheet's expansion.
struct ConversionStats {
    std::int64_t kkk = 0;  // KKK: lines of the full expansion (possible results)
    std::int64_t ke5 = 0;  // KE5: results won with a 1st prize
    std::int64_t ke6 = 0;  // KE6: results whose best prize is the 2nd
    std::int64_t ke7 = 0;  // KE7: results whose best prize is the 3rd
    // Results won by exactly 2, 3, 4 and more than 4 lines (agreement 11 or more).
    std::array<std::int64_t, 4> multiWins{};
    std::int64_t keptCount = 0;  // KeptCount: equals KE5 after the statistics step
    std::int64_t favouriteMatchCount = 0;
    std::int64_t favouriteHits = 0;
    int wa5 = 0;             // WA5: W at the time of the run
    int ta5 = 0;             // TA5: T at the time of the run
    double startTime = 0;    // seconds since midnight
    double endTime = -1;     // -1: restored statistics without a time
    int elapsedMinutes = 0;  // derived from startTime and endTime
    int elapsedSeconds = 0;

    bool operator==(const ConversionStats&) const = default;
};

}  // namespace vuna
