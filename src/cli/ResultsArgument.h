#pragma once

#include <string>

#include "engine/forecast/ForecastGrid.h"

namespace vuna::cli {

// Returns the results grid of a --results argument: 13 characters, each 1, 0, 2 or - for a match without
// a result. Throws BadInput naming the argument otherwise.
ForecastGrid parseResultsArgument(const std::string& text);

}  // namespace vuna::cli
