#pragma once

#include <array>
#include <optional>

#include "engine/results/DrawHistory.h"
#include "engine/results/TeamTable.h"

namespace vuna {

// The nine statistics of a club over the whole history, in column order.
enum TeamStat {
    kWinRate,
    kHomeWinRate,
    kAwayWinRate,
    kDrawRate,
    kGoalsFor,
    kGoalsAgainst,
    kHomeVote,
    kDrawVote,
    kAwayVote,
    kTeamStatCount
};

// A club's statistics as 32-bit floats; a figure that would divide by zero is empty.
struct TeamStats {
    std::array<std::optional<float>, kTeamStatCount> values{};
};

using TeamStatsTable = std::array<TeamStats, TeamTable::kClubCount>;

// Returns the statistics of club code `code` (1-28) over draws first..last. Goal and vote-rate sums are
// kept to 4 decimals, each vote rate rounded to 4 decimals as it is added.
TeamStats computeTeamStats(const DrawHistory& history, int code);

// Returns the statistics of all 28 clubs, by club index (code - 1).
TeamStatsTable computeTeamStatsTable(const DrawHistory& history);

}  // namespace vuna
