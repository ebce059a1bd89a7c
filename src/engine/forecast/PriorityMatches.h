#pragma once

#include <array>
#include <cstdint>

#include "engine/forecast/Outcome.h"

namespace vuna {

// Up to three priority matches in the order they were given; match numbers 1-13, 0 for an empty slot.
struct PriorityMatches {
    std::array<std::uint8_t, 3> matches{};
    std::uint8_t count = 0;

    // Returns the priority number 1-3 of a match (0-based index), 0 when it has none.
    int numberOf(int match) const;
    bool full() const { return count >= 3; }
    // Appends a match (0-based index); false when the list is full or already holds it.
    bool add(int match);
    void clear() { *this = PriorityMatches{}; }
    bool operator==(const PriorityMatches&) const = default;
};

// Per match 0, or the column + 1 of the cell that gave the match its priority number.
using PriorityColumn = std::array<std::uint8_t, kMatchCount>;

}  // namespace vuna
