#include <iostream>

#include "cli/CliErrors.h"
#include "cli/Commands.h"
#include "cli/ListArgument.h"
#include "cli/OptionParser.h"
#include "cli/ResultsArgument.h"
#include "engine/conversion/WinCheck.h"

namespace vuna::cli {
namespace {

void printArray(std::ostream& out, const char* key, const std::vector<int>& values) {
    out << '"' << key << "\":[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i == 0 ? "" : ",") << values[i];
    out << ']';
}

}  // namespace

int runCheck(const std::vector<std::string>& args) {
    const OptionParser options(args, {"--results", "--list"}, {"--json"});
    if (!options.positional().empty())
        throw BadInput("check: unexpected argument '" + options.positional()[0] + "'");
    const ForecastGrid results = parseResultsArgument(options.required("--results"));
    const std::vector<SingleLine> lines = readListArgument(options.required("--list"));
    if (lines.empty())
        throw Refused("the list is empty");
    if (lines.size() > 1500)
        throw Refused("the list holds more than 1500 lines");
    const WinCheckCounts counts = checkLines(results, lines);
    const bool open = counts.openCount > 0;
    std::vector<int> reachable;
    for (std::size_t i = 0; i < lines.size(); ++i)
        reachable.push_back(counts.reachable(i));
    if (options.has("--json")) {
        std::cout << '{';
        printArray(std::cout, "hits", counts.hitCounts);
        if (open)
            printArray(std::cout << ',', "reachable", reachable);
        std::cout << ",\"prizes\":[" << counts.prizes.first << ',' << counts.prizes.second << ','
                  << counts.prizes.third << ']';
        if (!open)
            std::cout << ",\"best\":" << counts.best;
        std::cout << "}\n";
        return kExitOk;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::cout << i + 1 << '\t' << counts.hitCounts[i];
        if (open)
            std::cout << '\t' << reachable[i];
        std::cout << '\n';
    }
    std::cout << "１等=" << counts.prizes.first << ":２等=" << counts.prizes.second
              << ":３等=" << counts.prizes.third << '\n';
    return kExitOk;
}

}  // namespace vuna::cli
