#pragma once

#include <optional>
#include <string>

#include "engine/base/UniformSource.h"
#include "engine/forecast/ForecastSheet.h"
#include "engine/forecast/MarkCounts.h"
#include "engine/systems/ReductionSystem.h"
#include "engine/systems/SystemCode.h"

namespace vuna {

// What applying a stored system to the sheet gives.
struct SystemConversionResult {
    const ReductionSystem* system = nullptr;  // nullptr: refused
    std::string refusal;                      // why, when refused
    // The new list text; nullopt when the list stays as it was (a refused B or new B conversion).
    std::optional<std::string> listText;
    SystemCode systemCode;  // (0, 0) after a refusal
    MarkCounts counts;      // W and T of the sheet
    int pageCount = 0;
    // The statistics of a B or new B conversion, the system's stored ones; a named system stores none and
    // its list is evaluated instead.
    std::optional<SystemStats> stats;

    bool refused() const { return system == nullptr; }
};

// Runs a B or new B conversion: looks up the family's system for the sheet's W and T, hands out the keys
// (fixed, or at random from the source, which the caller seeds), applies the system and maps it to the
// favourite marks. A sheet with an unmarked match, or without a system, is refused and the list stays.
SystemConversionResult runBConversion(SystemFamily family, const ForecastSheet& sheet, bool fixedMode,
                                      UniformSource& uniform);

// Runs a named system: like a B conversion but without the favourite mapping and without stored statistics;
// the list is emptied first, so a refusal leaves the empty list.
SystemConversionResult runNamedSystem(const ForecastGrid& grid, bool fixedMode, UniformSource& uniform);

}  // namespace vuna
