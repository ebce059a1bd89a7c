#pragma once

#include <array>
#include <cstdint>

#include "engine/forecast/Outcome.h"

namespace vuna {

// The forecast sheet: which outcome columns of each of the 13 matches are marked.
class ForecastGrid {
public:
    bool marked(int match, int column) const { return m_cells[match][column] != 0; }
    void set(int match, int column, bool on) { m_cells[match][column] = on ? 1 : 0; }
    void toggle(int match, int column) { m_cells[match][column] ^= 1; }
    // Returns 0 (unmarked), 1 (single), 2 (double) or 3 (triple).
    int markCount(int match) const;
    // Marks or clears one column in all 13 matches.
    void setColumn(int column, bool on);
    // Clears the three cells of one match.
    void clearMatch(int match);
    void clear();
    bool operator==(const ForecastGrid&) const = default;

private:
    std::array<std::array<std::uint8_t, kOutcomeCount>, kMatchCount> m_cells{};
};

}  // namespace vuna
