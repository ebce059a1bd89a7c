#include <iostream>

#include "cli/CliErrors.h"
#include "cli/Commands.h"
#include "cli/ConversionOutput.h"
#include "cli/ListArgument.h"
#include "cli/OptionParser.h"
#include "cli/SheetArgument.h"
#include "engine/base/Clock.h"
#include "engine/base/UniformSource.h"
#include "engine/dispatch/ConversionRequest.h"

namespace vuna::cli {

int runEvaluate(const std::vector<std::string>& args) {
    const OptionParser options(args, {"--sheet", "--list"}, {"--json"});
    if (!options.positional().empty())
        throw BadInput("evaluate: unexpected argument '" + options.positional()[0] + "'");
    const ForecastSheet sheet = parseSheet(options.required("--sheet"));
    const std::vector<SingleLine> lines = readListArgument(options.required("--list"));
    // As the window's probability button right after start-up: HLevel 1, no earlier search conversion.
    ConversionRequest request;
    request.method = ConversionMethod::kEvaluate;
    request.sheet = sheet;
    request.list.reserve(lines.size());
    for (const SingleLine& line : lines)
        request.list.push_back(lineCodeOf(line));
    if (conversionRefusal(request)) {
        throw Refused(
            "the sheet cannot be evaluated: it needs a mark in every match, a double or triple, and "
            "2W + 3T of at most 28");
    }
    StandardUniformSource uniform(0);
    SystemClock clock;
    RunControl control;
    const ConversionOutcome outcome = runConversion(request, uniform, clock, control);
    printEvaluation(std::cout, outcome.stats, options.has("--json"));
    return kExitOk;
}

}  // namespace vuna::cli
