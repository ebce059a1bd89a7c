#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/forecast/Outcome.h"

namespace vuna {

// A single line packed two bits per match (match m at bits 2m and 2m + 1): 1 home win, 2 draw, 3 away
// win, the digits of the 14-digit line code. 0 is no line.
using LineCode = std::uint32_t;

constexpr LineCode kNoLine = 0;

// Returns the code digit (1-3) of a match, 0 for no line.
constexpr int codeDigit(LineCode code, int match) {
    return static_cast<int>((code >> (2 * match)) & 3u);
}

// Returns the code with the digit (1-3) of one match replaced.
constexpr LineCode withCodeDigit(LineCode code, int match, int digit) {
    return (code & ~(3u << (2 * match))) | (static_cast<LineCode>(digit) << (2 * match));
}

// Returns the code digit of a sheet column (column + 1).
constexpr int codeDigitOfColumn(int column) {
    return column + 1;
}

// Returns the number of matches (0-13) in which two lines differ.
int lineDistance(LineCode a, LineCode b);
// Returns the number of matches (0-13) in which two lines agree.
inline int lineAgreement(LineCode a, LineCode b) {
    return kMatchCount - lineDistance(a, b);
}

// Returns the code of a line of outcome digits (1, 0, 2).
LineCode lineCodeOf(const SingleLine& line);
// Returns the outcome digits of a line code.
SingleLine singleLineOf(LineCode code);

// Returns the 14-digit decimal code: "1" followed by the code digit of each match, match 1 first.
std::uint64_t decimalCode(LineCode code);
// Returns the line of a 14-digit decimal code, nothing when it is not one.
std::optional<LineCode> lineCodeOfDecimal(std::uint64_t decimal);

// Returns the list text of the lines (13 rows, " d" per line, CR LF after each row).
std::string listTextOf(const std::vector<LineCode>& lines);
// Returns the lines of a list text as the probability evaluation loads them: N = (length - 26) \ 26 lines,
// the digit of line i, match m at character 2i + m(2N + 2) (1-based), "0" -> draw, "2" -> away, anything
// else home win.
std::vector<LineCode> lineCodesOfText(std::string_view listText);

}  // namespace vuna
