#pragma once

#include <string>

#include "engine/forecast/ForecastSheet.h"

namespace vuna::cli {

// Returns the sheet of a --sheet argument: 13 comma-separated groups of outcome digits (1, 0, 2), each
// digit optionally followed by * (favourite) or + (rival). Throws BadInput naming the group at fault.
ForecastSheet parseSheet(const std::string& text);

// Sets the priority matches of a --priority argument ("M" or "M:D", up to three, in order) on the sheet.
// Throws BadInput naming the entry at fault.
void applyPriority(const std::string& text, ForecastSheet& sheet);

}  // namespace vuna::cli
