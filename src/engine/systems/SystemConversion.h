#pragma once

#include <optional>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/UniformSource.h"
#include "engine/conversion/ConversionParameters.h"
#include "engine/conversion/ConversionRun.h"
#include "engine/conversion/ConversionStats.h"
#include "engine/conversion/RunControl.h"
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
    // The statistics of the new list: a B or new B conversion takes its system's stored figures (no time,
    // no favourite figures); a named system has its list evaluated against the sheet.
    ConversionStats stats;
    // kStopped when the evaluation after a named system was stopped: the list is new, the statistics not.
    RunStatus evaluationStatus = RunStatus::kFinished;

    bool refused() const { return system == nullptr; }
};

// Runs a B or new B conversion: looks up the family's system for the sheet's W and T, hands out the keys
// (fixed, or at random from the source, which the caller seeds), applies the system and maps it to the
// favourite marks. A sheet with an unmarked match, or without a system, is refused and the list stays.
SystemConversionResult runBConversion(SystemFamily family, const ForecastSheet& sheet, bool fixedMode,
                                      UniformSource& uniform);

// Runs a named system: like a B conversion but without the favourite mapping and without stored statistics;
// the list is emptied first, so a refusal leaves the empty list. The new list is then evaluated as the
// probability evaluation does; `afterSearchConversion` (the last conversion was an H or A conversion) lets
// its favourite adjustment run, as in the window.
SystemConversionResult runNamedSystem(const ForecastSheet& sheet, const ConversionParameters& params,
                                      bool afterSearchConversion, UniformSource& uniform, const Clock& clock,
                                      RunControl& control);

}  // namespace vuna
