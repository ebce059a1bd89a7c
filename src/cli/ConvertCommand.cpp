#include <chrono>
#include <iostream>

#include "cli/CliErrors.h"
#include "cli/Commands.h"
#include "cli/ConversionOutput.h"
#include "cli/OptionParser.h"
#include "cli/SheetArgument.h"
#include "engine/base/Clock.h"
#include "engine/base/UniformSource.h"
#include "engine/conversion/AConversion.h"
#include "engine/conversion/HConversion.h"
#include "engine/conversion/SearchAvailability.h"

namespace vuna::cli {
namespace {

const std::set<std::string> kValueOptions = {"--sheet", "--priority", "--level", "--favourite-level",
                                             "--seed",  "--limit",    "--depth"};
const std::set<std::string> kSwitches = {"--random", "--accuracy-first", "--json"};

std::uint64_t seedOf(const OptionParser& options) {
    if (const auto seed = options.value("--seed")) {
        return static_cast<std::uint64_t>(parseNumber(*seed, 0, 9223372036854775807LL, "--seed"));
    }
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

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
    const OptionParser options(rest, kValueOptions, kSwitches);
    if (!options.positional().empty())
        throw BadInput("convert: unexpected argument '" + options.positional()[0] + "'");
    ForecastSheet sheet = parseSheet(options.required("--sheet"));
    if (const auto priority = options.value("--priority"))
        applyPriority(*priority, sheet);
    ConversionParameters params;
    params.hLevel = options.number("--level", 1, 18, 1);
    params.favouriteLevel = options.number("--favourite-level", 0, 9, 0);
    params.fixedMode = !options.has("--random");
    params.limitMode = options.has("--limit");
    params.lineCounter = options.number("--limit", 1, 999, 1);
    params.searchDepth = options.number("--depth", 0, 500, 0);
    // The window starts the improved H conversion from the right click, always with accuracy first.
    const bool accuracyFirst = method == "h-plus" || options.has("--accuracy-first");
    StandardUniformSource random(seedOf(options));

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
    printConversion(std::cout, lines, result.stats, {0, 0}, options.has("--json"));
    return kExitOk;
}

}  // namespace vuna::cli
