#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/systems/ReductionSystem.h"

namespace vuna {

// How the lines of a system lie around one result of its expansion. A result is one symbol per key; the
// hits of a line on it are 13 minus the keys where they differ.
struct ResultCover {
    std::array<int, 3> within{};  // lines that differ in exactly 0, 1 and 2 keys
    int nearest = 0;              // the fewest keys in which some line differs
    int upsets = 0;               // keys whose symbol is not the favourite one
    int doubleUpsets = 0;         // the same, over the double keys only
};

// Calls visit once for every result of the system's expansion (2^W x 3^T results). The lines must hold
// valid symbols only.
void scanResults(const ReductionSystem& system, const std::function<void(const ResultCover&)>& visit);

// Returns the statistics of the system's lines over its whole expansion.
SystemStats systemStatistics(const ReductionSystem& system);

}  // namespace vuna
