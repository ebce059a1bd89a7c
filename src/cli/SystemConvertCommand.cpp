#include <chrono>
#include <iostream>
#include <map>

#include "cli/CliErrors.h"
#include "cli/Commands.h"
#include "cli/ConversionOutput.h"
#include "cli/OptionParser.h"
#include "cli/SheetArgument.h"
#include "engine/base/Clock.h"
#include "engine/base/UniformSource.h"
#include "engine/forecast/SingleList.h"
#include "engine/systems/SystemConversion.h"

namespace vuna::cli {
namespace {

// The options of convert; those that only the search conversions use are checked and then ignored.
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

int runSystemConvert(const std::string& method, const std::vector<std::string>& args) {
    static const std::map<std::string, SystemFamily> kFamilies = {
        {"b-left", SystemFamily::kBLeft},       {"b-right", SystemFamily::kBRight},
        {"newb-left", SystemFamily::kNewBLeft}, {"newb-right", SystemFamily::kNewBRight},
        {"named", SystemFamily::kNamed},
    };
    const auto family = kFamilies.find(method);
    if (family == kFamilies.end()) {
        throw BadInput("convert: unknown METHOD '" + method + "'");
    }
    const OptionParser options(args, kValueOptions, kSwitches);
    if (!options.positional().empty()) {
        throw BadInput("convert: unexpected argument '" + options.positional()[0] + "'");
    }
    ForecastSheet sheet = parseSheet(options.required("--sheet"));
    if (const auto priority = options.value("--priority")) {
        applyPriority(*priority, sheet);
    }
    ConversionParameters params;
    params.hLevel = options.number("--level", 1, 18, 1);
    params.favouriteLevel = options.number("--favourite-level", 0, 9, 0);
    params.lineCounter = options.number("--limit", 1, 999, 1);
    params.searchDepth = options.number("--depth", 0, 500, 0);
    params.fixedMode = !options.has("--random");
    StandardUniformSource uniform(seedOf(options));

    SystemClock clock;
    RunControl control;
    // A named system's list is evaluated as right after start-up: no earlier search conversion, so no
    // favourite adjustment.
    const SystemConversionResult result =
        family->second == SystemFamily::kNamed
            ? runNamedSystem(sheet, params, false, uniform, clock, control)
            : runBConversion(family->second, sheet, params.fixedMode, uniform);
    if (result.refused()) {
        throw Refused(result.refusal);
    }
    printConversion(std::cout, linesOfText(*result.listText), result.stats,
                    {result.systemCode.a, result.systemCode.b}, options.has("--json"));
    return kExitOk;
}

}  // namespace vuna::cli
