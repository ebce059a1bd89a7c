#pragma once

#include <array>
#include <optional>

#include "engine/results/TeamStats.h"

namespace vuna {

// One column of the ranking: the club index and value at each rank position.
struct RankingColumn {
    std::array<int, TeamTable::kClubCount> club{};
    std::array<std::optional<float>, TeamTable::kClubCount> value{};
};

// Returns column `stat` of the table in club order (position i holds club index i).
RankingColumn clubOrderColumn(const TeamStatsTable& table, int stat);

// Returns column `stat` sorted from the highest value down by selection with swaps: at each position the
// first greatest of the rest is swapped in, so equal values keep the order that swapping gives. A club
// without a figure ranks below every figure.
RankingColumn rankedColumn(const TeamStatsTable& table, int stat);

// Returns the average of the figures of a column (over the clubs that have one), empty when none has.
std::optional<float> columnAverage(const RankingColumn& column);

}  // namespace vuna
