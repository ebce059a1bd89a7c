// The literal algorithms of the search conversions as a program of their own: `vuna_reference convert
// METHOD [options]` takes the arguments of `vuna convert` for the methods h, h-plus, a2 and a3 and prints
// what that prints, so that the benchmark compares whole processes, start-up included.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliErrors.h"
#include "cli/ConversionOutput.h"
#include "cli/ConvertOptions.h"
#include "engine/base/Clock.h"
#include "engine/base/UniformSource.h"
#include "engine/conversion/SearchAvailability.h"
#include "engine/forecast/MarkCounts.h"
#include "reference/ConversionReference.h"

namespace {

int run(const std::string& method, const std::vector<std::string>& args) {
    using namespace vuna;
    using namespace vuna::cli;
    if (method != "h" && method != "h-plus" && method != "a2" && method != "a3")
        throw BadInput("convert: the reference runs h, h-plus, a2 and a3 only");
    const ConvertOptions options = parseConvertOptions(args);
    if (!gridReadyForConversion(options.sheet.grid) ||
        !searchConversionAvailable(countMarks(options.sheet.grid), options.params.hLevel)) {
        throw Refused("the sheet is not offered for this conversion at this level");
    }
    StandardUniformSource random(options.seed);
    SystemClock clock;
    ConversionResult result;
    if (method == "h") {
        result = reference::hConversion(options.sheet, options.params, random, clock);
    } else {
        // As in the window, the improved H conversion always takes its candidates accuracy first.
        const AVariant variant = method == "h-plus" ? AVariant::kImprovedH
                                 : method == "a2"   ? AVariant::kA2
                                                    : AVariant::kA3;
        result = reference::aConversion(options.sheet, options.params, variant,
                                        method == "h-plus" || options.accuracyFirst, random, clock);
    }
    if (result.status == RunStatus::kTooManyLines)
        throw Refused("the converted list would hold more than 1500 lines");
    std::vector<SingleLine> lines;
    for (LineCode code : result.lines)
        lines.push_back(singleLineOf(code));
    printConversion(std::cout, lines, result.stats, {0, 0}, options.json);
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[1], "convert") != 0) {
        std::cerr << "usage: vuna_reference convert h|h-plus|a2|a3 --sheet SHEET [options of vuna convert]\n";
        return vuna::cli::kExitBadInput;
    }
    try {
        return run(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    } catch (const vuna::cli::BadInput& e) {
        std::cerr << "vuna_reference: " << e.what() << '\n';
        return vuna::cli::kExitBadInput;
    } catch (const vuna::cli::Refused& e) {
        std::cerr << "vuna_reference: " << e.what() << '\n';
        return vuna::cli::kExitRefused;
    }
}
