#pragma once

#include <string>

namespace vuna {

// Returns a value with at most `significantDigits` significant digits, without trailing zeros, in the
// form of printf's "%.Ng" with a decimal point whatever the process's locale ("45.3", "1.5e+07").
std::string decimalText(double value, int significantDigits);

}  // namespace vuna
