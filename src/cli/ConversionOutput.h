#pragma once

#include <array>
#include <ostream>
#include <vector>

#include "engine/conversion/ConversionStats.h"
#include "engine/forecast/Outcome.h"

namespace vuna::cli {

// Returns the 13 outcome digits of a line as text.
std::string lineText(const SingleLine& line);

// Prints a converted list: one line of 13 digits per ticket, or with `json` one object with the lines, the
// statistics, the system code and W and T.
void printConversion(std::ostream& out, const std::vector<SingleLine>& lines, const ConversionStats& stats,
                     std::array<int, 2> systemCode, bool json);

// Prints the statistics of an evaluation: the five report lines, or with `json` the object without lines and
// system code.
void printEvaluation(std::ostream& out, const ConversionStats& stats, bool json);

}  // namespace vuna::cli
