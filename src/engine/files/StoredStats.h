#pragma once

#include <array>
#include <cstdint>

#include "engine/conversion/ConversionStats.h"

namespace vuna {

// The figures of a list's statistics that forecast files, pattern files and the snapshot keep; the times
// and favourite figures are not among them.
struct StoredStats {
    std::int64_t ke5 = 0;
    std::int64_t ke6 = 0;
    std::int64_t ke7 = 0;
    std::array<std::int64_t, 4> multiWins{};  // won by exactly 2, 3, 4 and more than 4 lines
    std::int64_t keptCount = 0;
    std::int64_t kkk = 0;

    // Returns the kept figures of a list's statistics.
    static StoredStats of(const ConversionStats& stats);
    // Puts the kept figures into a list's statistics; the other figures stay.
    void applyTo(ConversionStats& stats) const;

    bool operator==(const StoredStats&) const = default;
};

// The largest magnitude of a stored figure: the files hold them as 64-bit fixed-point numbers with four
// decimals.
constexpr long long kStoredFigureLimit = 922337203685477LL;

}  // namespace vuna
