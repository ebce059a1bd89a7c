#include "engine/dispatch/ConversionRequest.h"

#include "engine/conversion/AConversion.h"
#include "engine/conversion/HConversion.h"
#include "engine/conversion/ListEvaluation.h"
#include "engine/conversion/SearchAvailability.h"
#include "engine/forecast/SingleList.h"
#include "engine/systems/SystemConversion.h"
#include "engine/systems/SystemTables.h"

namespace vuna {
namespace {

SystemFamily familyOf(ConversionMethod method) {
    switch (method) {
        case ConversionMethod::kBLeft:
            return SystemFamily::kBLeft;
        case ConversionMethod::kBRight:
            return SystemFamily::kBRight;
        case ConversionMethod::kNewBLeft:
            return SystemFamily::kNewBLeft;
        case ConversionMethod::kNewBRight:
            return SystemFamily::kNewBRight;
        default:
            return SystemFamily::kNamed;
    }
}

bool everyMatchMarked(const ForecastGrid& grid) {
    for (int match = 0; match < kMatchCount; ++match) {
        if (grid.markCount(match) == 0)
            return false;
    }
    return true;
}

Refusal refusedFor(RefusalKind kind, std::string reason) {
    return Refusal{kind, std::move(reason)};
}

ConversionStatus statusOf(RunStatus status) {
    switch (status) {
        case RunStatus::kStopped:
            return ConversionStatus::kStopped;
        case RunStatus::kTooManyLines:
            return ConversionStatus::kTooManyLines;
        case RunStatus::kFinished:
            break;
    }
    return ConversionStatus::kFinished;
}

ConversionOutcome runSearch(const ConversionRequest& request, UniformSource& uniform, const Clock& clock,
                            RunControl& control) {
    ConversionResult result;
    switch (request.method) {
        case ConversionMethod::kH:
            result = runHConversion(request.sheet, request.params, uniform, clock, control);
            break;
        case ConversionMethod::kImprovedH:
            result = runAConversion(request.sheet, request.params, AVariant::kImprovedH, true, uniform, clock,
                                    control);
            break;
        case ConversionMethod::kA2:
        case ConversionMethod::kA3: {
            const AVariant variant = request.method == ConversionMethod::kA2 ? AVariant::kA2 : AVariant::kA3;
            result = runAConversion(request.sheet, request.params, variant, request.accuracyFirst, uniform,
                                    clock, control);
            break;
        }
        default:
            result = evaluateList(request.sheet, request.list, request.params, request.afterSearchConversion,
                                  clock, control);
            break;
    }
    ConversionOutcome outcome;
    outcome.status = statusOf(result.status);
    outcome.stats = result.stats;
    if (outcome.status == ConversionStatus::kFinished && request.method != ConversionMethod::kEvaluate) {
        std::vector<SingleLine> lines;
        lines.reserve(result.lines.size());
        for (LineCode code : result.lines)
            lines.push_back(singleLineOf(code));
        outcome.pageCount = (static_cast<int>(lines.size()) - 1) / kLinesPerPage + 1;
        outcome.newList = std::move(lines);
    }
    return outcome;
}

ConversionOutcome runSystem(const ConversionRequest& request, UniformSource& uniform, const Clock& clock,
                            RunControl& control) {
    const SystemConversionResult result =
        request.method == ConversionMethod::kNamed
            ? runNamedSystem(request.sheet, request.params, request.afterSearchConversion, uniform, clock,
                             control)
            : runBConversion(familyOf(request.method), request.sheet, request.params.fixedMode, uniform);
    ConversionOutcome outcome;
    if (result.listText)
        outcome.newList = linesOfText(*result.listText);
    if (result.refused()) {
        outcome.refusal = refusedFor(
            everyMatchMarked(request.sheet.grid) ? RefusalKind::kNoSystem : RefusalKind::kGridNotReady,
            result.refusal);
        return outcome;
    }
    outcome.status = statusOf(result.evaluationStatus);
    outcome.stats = result.stats;
    outcome.systemCode = result.systemCode;
    outcome.pageCount = result.pageCount;
    return outcome;
}

}  // namespace

bool isSearchMethod(ConversionMethod method) {
    return method == ConversionMethod::kH || method == ConversionMethod::kImprovedH ||
           method == ConversionMethod::kA2 || method == ConversionMethod::kA3;
}

bool isSystemMethod(ConversionMethod method) {
    return method == ConversionMethod::kBLeft || method == ConversionMethod::kBRight ||
           method == ConversionMethod::kNewBLeft || method == ConversionMethod::kNewBRight ||
           method == ConversionMethod::kNamed;
}

Refusal conversionRefusal(const ConversionRequest& request) {
    // The stored systems decide by their own lookup; the named ones even empty the list before refusing.
    if (isSystemMethod(request.method))
        return {};
    if (!gridReadyForConversion(request.sheet.grid)) {
        return refusedFor(RefusalKind::kGridNotReady,
                          "the sheet needs a mark in every match and at least one double or triple");
    }
    if (!searchConversionAvailable(countMarks(request.sheet.grid), request.params.hLevel)) {
        return refusedFor(RefusalKind::kTooLarge, "the sheet is too large for this conversion at level " +
                                                      std::to_string(request.params.hLevel));
    }
    return {};
}

MethodAvailability methodAvailability(const ForecastGrid& grid, int hLevel) {
    MethodAvailability available;
    if (!everyMatchMarked(grid))
        return available;
    const MarkCounts counts = countMarks(grid);
    const auto has = [&counts](SystemFamily family) {
        return findSystem(family, counts.doubles, counts.triples) != nullptr;
    };
    available.bLeft = has(SystemFamily::kBLeft);
    available.bRight = has(SystemFamily::kBRight);
    available.newBLeft = has(SystemFamily::kNewBLeft);
    available.newBRight = has(SystemFamily::kNewBRight);
    available.search = searchConversionAvailable(counts, hLevel);
    return available;
}

ConversionOutcome runConversion(const ConversionRequest& request, UniformSource& uniform, const Clock& clock,
                                RunControl& control) {
    if (Refusal refusal = conversionRefusal(request)) {
        ConversionOutcome outcome;
        outcome.refusal = std::move(refusal);
        return outcome;
    }
    if (isSystemMethod(request.method))
        return runSystem(request, uniform, clock, control);
    return runSearch(request, uniform, clock, control);
}

}  // namespace vuna
