#include "engine/results/TeamStats.h"

#include "engine/results/FixedPointSum.h"
#include "engine/results/FloatSum.h"

namespace vuna {
namespace {

std::optional<float> ratio(double numerator, double denominator) {
    if (denominator == 0)
        return std::nullopt;
    return toFiniteFloat(numerator / denominator);
}

std::optional<float> fixedRatio(long long tenThousandths, double denominator) {
    return ratio(static_cast<double>(tenThousandths) / 10000.0, denominator);
}

std::optional<float> fixedRatio(const FixedPointSum& sum, double denominator) {
    return ratio(sum.value(), denominator);
}

}  // namespace

TeamStats computeTeamStats(const DrawHistory& history, int code) {
    float homeMatches = 0, awayMatches = 0, homeWins = 0, awayWins = 0, draws = 0;
    long long goalsFor = 0, goalsAgainst = 0;
    FixedPointSum homeVote, drawVote, awayVote;
    for (int d = history.first(); d <= history.last(); ++d) {
        const DrawRecord& r = history.record(d);
        for (int m = 0; m < kMatchCount; ++m) {
            const int result = r.result[m];
            if (r.home[m] == code) {
                homeMatches += 1;
                if (result == kHomeWinResult)
                    homeWins += 1;
                goalsFor += 10000LL * r.homeGoals[m];
                goalsAgainst += 10000LL * r.awayGoals[m];
                homeVote.add(r.voteRate[0][m]);
            } else if (r.away[m] == code) {
                awayMatches += 1;
                if (result == kAwayWinResult)
                    awayWins += 1;
                goalsFor += 10000LL * r.awayGoals[m];
                goalsAgainst += 10000LL * r.homeGoals[m];
                awayVote.add(r.voteRate[2][m]);
            } else {
                continue;
            }
            if (result == kDrawResult)
                draws += 1;
            drawVote.add(r.voteRate[1][m]);
        }
    }
    const float matches = homeMatches + awayMatches;
    TeamStats stats;
    stats.values[kWinRate] = ratio(homeWins + awayWins, matches);
    stats.values[kHomeWinRate] = ratio(homeWins, homeMatches);
    stats.values[kAwayWinRate] = ratio(awayWins, awayMatches);
    stats.values[kDrawRate] = ratio(draws, matches);
    stats.values[kGoalsFor] = fixedRatio(goalsFor, matches);
    stats.values[kGoalsAgainst] = fixedRatio(goalsAgainst, matches);
    stats.values[kHomeVote] = fixedRatio(homeVote, homeMatches);
    stats.values[kDrawVote] = fixedRatio(drawVote, matches);
    stats.values[kAwayVote] = fixedRatio(awayVote, awayMatches);
    return stats;
}

TeamStatsTable computeTeamStatsTable(const DrawHistory& history) {
    TeamStatsTable table;
    for (int i = 0; i < TeamTable::kClubCount; ++i)
        table[i] = computeTeamStats(history, i + 1);
    return table;
}

}  // namespace vuna
