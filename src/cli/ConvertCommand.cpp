#include <iostream>

#include "cli/CliErrors.h"
#include "cli/Commands.h"
#include "cli/ConversionOutput.h"
#include "cli/ConvertOptions.h"
#include "engine/base/Clock.h"
#include "engine/base/UniformSource.h"
#include "engine/conversion/AConversion.h"
#include "engine/conversion/HConversion.h"
#include "engine/conversion/SearchAvailability.h"

namespace vuna::cli {

int runConvert(const std::vector<std::string>& args) {
    if (args.empty())
        throw BadInput("convert: missing METHOD");
    const std::string& method = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (method == "b-left" || method == "b-right" || method == "newb-left" || method == "newb-right" ||
        method == "named") {
        return runSystemConvert(method, rest);
    }
    if (method != "h" && method != "h-plus" && method != "a2" && method != "a3") {
        throw BadInput("convert: unknown METHOD '" + method + "'");
    }
    const ConvertOptions options = parseConvertOptions(rest);
    const ForecastSheet& sheet = options.sheet;
    const ConversionParameters& params = options.params;
    // The window starts the improved H conversion from the right click, always with accuracy first.
    const bool accuracyFirst = method == "h-plus" || options.accuracyFirst;
    StandardUniformSource random(options.seed);

    if (!gridReadyForConversion(sheet.grid)) {
        throw Refused("the sheet needs a mark in every match and at least one double or triple");
    }
    if (!searchConversionAvailable(countMarks(sheet.grid), params.hLevel)) {
        throw Refused("the sheet is too large for this conversion at level " + std::to_string(params.hLevel));
    }
    SystemClock clock;
    RunControl control;
    ConversionResult result;
    if (method == "h") {
        result = runHConversion(sheet, params, random, clock, control);
    } else {
        const AVariant variant = method == "h-plus" ? AVariant::kImprovedH
                                 : method == "a2"   ? AVariant::kA2
                                                    : AVariant::kA3;
        result = runAConversion(sheet, params, variant, accuracyFirst, random, clock, control);
    }
    if (result.status == RunStatus::kTooManyLines) {
        throw Refused("the converted list would hold " + std::to_string(result.stats.ke5) +
                      " lines, more than 1500");
    }
    std::vector<SingleLine> lines;
    lines.reserve(result.lines.size());
    for (LineCode code : result.lines)
        lines.push_back(singleLineOf(code));
    printConversion(std::cout, lines, result.stats, {0, 0}, options.json);
    return kExitOk;
}

}  // namespace vuna::cli
