#include "engine/conversion/SearchAvailability.h"

namespace vuna {

bool gridReadyForConversion(const ForecastGrid& grid) {
    int marks = 0;
    for (int m = 0; m < kMatchCount; ++m) {
        if (grid.markCount(m) == 0)
            return false;
        marks += grid.markCount(m);
    }
    return marks != kMatchCount;
}

bool searchConversionAvailable(MarkCounts counts, int hLevel) {
    const int s = 2 * counts.doubles + 3 * counts.triples;
    if (s <= 0 || s > 28)
        return false;
    if (s >= 27 && hLevel > 8)
        return false;
    return !(s == 26 && hLevel > 16);
}

}  // namespace vuna
