#pragma once

#include <string>

#include "engine/conversion/ConversionStats.h"
#include "engine/dispatch/ConversionRequest.h"
#include "engine/forecast/ForecastSheet.h"
#include "engine/forecast/MarkCounts.h"
#include "engine/forecast/SingleList.h"

namespace vunap {

// The statistics of the list shown, saved before an H or A conversion and restored when it is stopped.
struct StatsBackup {
    vuna::ConversionStats stats;
    int pageCount = 1;
    int listKind = 0;  // a stopped run also gives the list back its kind, so a plain list shows its price
};

// The working state saved when the duplicate view opens and when win checking starts, so that it can be
// brought back whole.
struct Snapshot {
    // The list's matrix; its used flags keep a line of thirteen draws ("0000000000000") a line.
    vuna::LineSlots savedSlots;
    int pageCount = 1;
    bool shortReport = false;
    int listKind = 0;
    vuna::ForecastSheet sheet;  // grid, favourite marks and priorities
    std::string openedName;
    vuna::ConversionStats stats;
    int hLevel = 1;
    int favouriteLevel = 0;
    int fixedMode = 0;
    vuna::MarkCounts counts;
    std::string listText;  // the copy of T1 kept in T3
};

// Kind of the last conversion started from the panel.
enum class ConversionKind { kB = 0, kNewB = 1, kSearch = 2 };

// The conversion panel's own state beside the settings that hold its levels.
struct ConversionState {
    bool limitMode = false;
    int lineCounter = 1;
    vuna::ConversionStats stats;
    StatsBackup backup;
    ConversionKind lastKind = ConversionKind::kB;
    bool running = false;        // RunState 2: a search runs and its STOP button is live
    bool stopRequested = false;  // STOP was pressed during the run
    bool shortReport = false;
    vuna::MethodAvailability availability;  // the panel's "○" and "Ｘ" marks
    Snapshot snapshot;
};

}  // namespace vunap
