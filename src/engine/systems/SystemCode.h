#pragma once

#include <cstdint>

#include "engine/systems/ReductionSystem.h"

namespace vuna {

// The two bytes that record the last reduction system applied: (N, 0) after a B or new B conversion,
// (index div 4, index mod 4) after a named system, (0, 0) when none.
struct SystemCode {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    bool operator==(const SystemCode&) const = default;
};

// Returns the code that applying the system records.
SystemCode systemCodeOf(const ReductionSystem& system);

}  // namespace vuna
