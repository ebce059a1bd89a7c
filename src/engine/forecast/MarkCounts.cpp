#include "engine/forecast/MarkCounts.h"

namespace vuna {

MarkCounts countMarks(const ForecastGrid& grid) {
    MarkCounts counts;
    for (int m = 0; m < kMatchCount; ++m) {
        const int marks = grid.markCount(m);
        counts.doubles += marks == 2 ? 1 : 0;
        counts.triples += marks == 3 ? 1 : 0;
    }
    return counts;
}

std::string markCaption(MarkCounts counts) {
    return "W" + std::to_string(counts.doubles) + ",T" + std::to_string(counts.triples) + "(" +
           std::to_string(2 * counts.doubles + 3 * counts.triples) + ")";
}

}  // namespace vuna
