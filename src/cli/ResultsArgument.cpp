#include "cli/ResultsArgument.h"

#include "cli/CliErrors.h"

namespace vuna::cli {

ForecastGrid parseResultsArgument(const std::string& text) {
    if (text.size() != kMatchCount)
        throw BadInput("--results: expected 13 characters, got '" + text + "'");
    ForecastGrid grid;
    for (int m = 0; m < kMatchCount; ++m) {
        if (text[m] == '-')
            continue;
        const int column = columnOfDigit(text[m] - '0');
        if (column < 0 || text[m] < '0' || text[m] > '9') {
            throw BadInput("--results: character " + std::to_string(m + 1) + " '" + std::string(1, text[m]) +
                           "' is not 1, 0, 2 or -");
        }
        grid.set(m, column, true);
    }
    return grid;
}

}  // namespace vuna::cli
