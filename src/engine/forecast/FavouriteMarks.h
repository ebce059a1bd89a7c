#pragma once

#include <array>
#include <cstdint>

#include "engine/forecast/Outcome.h"

namespace vuna {

enum FavouriteMark : std::uint8_t { kNoMark = 0, kFavourite = 1, kRival = 2 };

// The favourite (本) and rival (対) marks of the sheet's cells.
class FavouriteMarks {
public:
    FavouriteMark at(int match, int column) const {
        return static_cast<FavouriteMark>(m_cells[match][column]);
    }
    void set(int match, int column, FavouriteMark mark) { m_cells[match][column] = mark; }
    // Returns how many cells of the match carry a mark (0-2).
    int countInMatch(int match) const;
    // Returns the column that carries the given mark in the match, -1 when none does.
    int columnOf(int match, FavouriteMark mark) const;
    void clear() { m_cells = {}; }
    bool operator==(const FavouriteMarks&) const = default;

private:
    std::array<std::array<std::uint8_t, kOutcomeCount>, kMatchCount> m_cells{};
};

}  // namespace vuna
