#pragma once

#include <string>

#include "engine/forecast/ForecastSheet.h"

namespace vuna::test {

// Builds a sheet from comma-separated groups, one per match, such as "10,02,102,1,...": the marked outcome
// digits of each match, "*" after a digit makes it the favourite, "+" the rival.
ForecastSheet sheetOf(const std::string& groups);

}  // namespace vuna::test
