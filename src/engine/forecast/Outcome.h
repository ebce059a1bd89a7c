#pragma once

#include <array>
#include <cstdint>

namespace vuna {

constexpr int kMatchCount = 13;
constexpr int kOutcomeCount = 3;

// Returns the outcome digit of a sheet column: 0 home win -> 1, 1 draw -> 0, 2 away win -> 2.
constexpr int outcomeDigit(int column) {
    return column == 0 ? 1 : column == 1 ? 0 : 2;
}

// Returns the sheet column of an outcome digit (1 -> 0, 0 -> 1, 2 -> 2), -1 for any other digit.
constexpr int columnOfDigit(int digit) {
    return digit == 1 ? 0 : digit == 0 ? 1 : digit == 2 ? 2 : -1;
}

// One ticket line: the outcome digit of each match, match 1 first.
using SingleLine = std::array<std::uint8_t, kMatchCount>;

}  // namespace vuna
