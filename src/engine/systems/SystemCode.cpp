/*
 * Named systems record their index as div 4 and mod 4; every other system records its line count
 * and 0.
 */
#include "engine/systems/SystemCode.h"

namespace vuna {

SystemCode systemCodeOf(const ReductionSystem& system) {
    if (system.family == SystemFamily::kNamed) {
        // Example: the named system at index 6 records (1, 2).
        return {static_cast<std::uint8_t>(system.index / 4), static_cast<std::uint8_t>(system.index % 4)};
    }
    return {static_cast<std::uint8_t>(system.lineCount), 0};
}

}  // namespace vuna
