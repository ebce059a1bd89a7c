#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/forecast/Outcome.h"

namespace vuna::cli {

// Returns the lines of a list file's contents: 13 outcome digits a line, lines ending at LF, CR LF or CR;
// blanks, tabs and commas are ignored and lines empty after that skipped. Throws BadInput naming `source` and
// the line.
std::vector<SingleLine> parseListText(std::string_view contents, const std::string& source);

// Reads and parses the list of a --list argument (a file name, or "-" for standard input).
std::vector<SingleLine> readListArgument(const std::string& path);

}  // namespace vuna::cli
