#pragma once

#include <optional>
#include <string>

namespace vuna {

// Returns a value rounded to a 32-bit float and written with at most 7 significant digits, without
// trailing zeros or a trailing decimal point (45.3, 50, 0.5, 1.538462).
std::string floatText(double value);

// Returns the first 4 characters of floatText(value), the form the analysis screens show (45.3, 1.53).
std::string firstFour(double value);

// Returns firstFour of a figure, or "-" when the figure divides by zero.
std::string firstFourOr(std::optional<double> value);

// Returns a float as a surface prints a number: a leading blank (or "-"), its text, a trailing blank.
std::string floatPrintForm(double value);

}  // namespace vuna
