#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/UniformSource.h"
#include "engine/conversion/ConversionParameters.h"
#include "engine/conversion/ConversionStats.h"
#include "engine/conversion/LineCode.h"
#include "engine/conversion/RunControl.h"
#include "engine/forecast/ForecastSheet.h"
#include "engine/forecast/Outcome.h"
#include "engine/systems/SystemCode.h"

namespace vuna {

// Every reduction the conversion panel and `vuna convert` / `vuna evaluate` can start.
enum class ConversionMethod {
    kH,          // H conversion
    kImprovedH,  // improved H conversion (the A procedure on a thinned expansion), always accuracy first
    kA2,
    kA3,
    kEvaluate,  // probability evaluation of a given list; the list is not changed
    kBLeft,
    kBRight,
    kNewBLeft,
    kNewBRight,
    kNamed,
};

// Returns whether the method is one of the searches that run with progress and STOP (H, improved H, A2, A3).
bool isSearchMethod(ConversionMethod method);
// Returns whether the method applies a stored reduction system.
bool isSystemMethod(ConversionMethod method);

// One conversion to run: the method, the sheet and the panel's parameters.
struct ConversionRequest {
    ConversionMethod method = ConversionMethod::kH;
    ForecastSheet sheet;
    ConversionParameters params;
    bool accuracyFirst = false;  // A2 and A3: the right press
    // The last conversion was an H or A conversion: an evaluation (also the one after a named system)
    // then bends the loaded lines towards the favourites, as the window does.
    bool afterSearchConversion = false;
    std::vector<LineCode> list;  // kEvaluate: the lines to evaluate
};

// Why a request is refused.
enum class RefusalKind {
    kNone,
    kGridNotReady,  // an unmarked match, or every match a single
    kTooLarge,      // 2W + 3T out of the searches' range at this HLevel (HOk off)
    kNoSystem,      // the family has no system for the sheet's W and T
};

struct Refusal {
    RefusalKind kind = RefusalKind::kNone;
    std::string reason;

    explicit operator bool() const { return kind != RefusalKind::kNone; }
};

// Returns the refusal of a request before it runs; kNone when it can run.
Refusal conversionRefusal(const ConversionRequest& request);

enum class ConversionStatus {
    kRefused,       // nothing ran; `newList` says whether the list was emptied all the same (named)
    kFinished,      // stats hold the new figures; `newList` the new list (not for an evaluation)
    kStopped,       // STOP: nothing is to change
    kTooManyLines,  // more than 1500 lines: stats hold the report, the list stays as it was
};

// What a conversion gave.
struct ConversionOutcome {
    ConversionStatus status = ConversionStatus::kRefused;
    Refusal refusal;
    // The list that replaces the current one; nullopt when the list stays.
    std::optional<std::vector<SingleLine>> newList;
    ConversionStats stats;
    SystemCode systemCode;  // the stored system applied, (0, 0) for the searches
    int pageCount = 1;      // pages of the new list
};

// Which conversions a sheet can take at an HLevel: a stored system of each family, and the searches (HOk).
// All off unless every match carries a mark.
struct MethodAvailability {
    bool bLeft = false;
    bool bRight = false;
    bool newBLeft = false;
    bool newBRight = false;
    bool search = false;

    bool operator==(const MethodAvailability&) const = default;
};

// Returns the availability marks of the conversion panel for a grid.
MethodAvailability methodAvailability(const ForecastGrid& grid, int hLevel);

// Runs a request: checks it, then runs the method. The window and the command-line tool both call this.
ConversionOutcome runConversion(const ConversionRequest& request, UniformSource& uniform, const Clock& clock,
                                RunControl& control);

}  // namespace vuna
