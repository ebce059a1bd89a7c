#pragma once

#include <string>

namespace vuna {

// Returns a whole number as a surface prints it: a leading blank (or "-"), the digits, a trailing blank.
std::string numberPrintForm(long long value);

}  // namespace vuna
