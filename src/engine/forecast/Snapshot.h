#pragma once

#include <cstdint>
#include <string>

#include "engine/files/StoredStats.h"
#include "engine/forecast/ForecastSheet.h"
#include "engine/forecast/MarkCounts.h"
#include "engine/forecast/SingleList.h"

namespace vuna {

// The forecast side kept while wins are checked or the duplicate view is open, to be put back later.
struct Snapshot {
    ForecastSheet sheet;  // grid, favourite marks and priority data
    std::string listText;
    // The list matrix with its own used flags, so that a line of thirteen draws (all digits 0) stays a line.
    LineSlots savedSlots;
    int listKind = 0;
    int pageCount = 1;
    bool shortReport = false;
    std::string openedName;
    StoredStats stats;
    std::uint8_t hLevel = 0;
    std::uint8_t favouriteLevel = 0;
    std::uint8_t fixedMode = 0;
    MarkCounts counts;
};

}  // namespace vuna
