#pragma once

#include <string>

#include "engine/forecast/ForecastGrid.h"

namespace vuna {

// The numbers of double (W) and triple (T) matches of a sheet.
struct MarkCounts {
    int doubles = 0;  // DoubleCount, W
    int triples = 0;  // TripleCount, T
    bool operator==(const MarkCounts&) const = default;
};

// Returns W and T of a grid.
MarkCounts countMarks(const ForecastGrid& grid);

// Returns the W/T caption, for example "W3,T2(12)".
std::string markCaption(MarkCounts counts);

}  // namespace vuna
