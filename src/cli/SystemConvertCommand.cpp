#include <iostream>
#include <map>

#include "cli/CliErrors.h"
#include "cli/Commands.h"
#include "cli/ConversionOutput.h"
#include "cli/ConvertOptions.h"
#include "engine/base/Clock.h"
#include "engine/base/UniformSource.h"
#include "engine/forecast/SingleList.h"
#include "engine/systems/SystemConversion.h"

namespace vuna::cli {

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
    // The options that only the search conversions use are checked and then ignored.
    const ConvertOptions options = parseConvertOptions(args);
    const ForecastSheet& sheet = options.sheet;
    const ConversionParameters& params = options.params;
    StandardUniformSource uniform(options.seed);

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
                    {result.systemCode.a, result.systemCode.b}, options.json);
    return kExitOk;
}

}  // namespace vuna::cli
