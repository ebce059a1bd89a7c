#include "engine/results/MatchSummary.h"

namespace vuna {

std::optional<double> floatRatio(double numerator, double denominator) {
    if (denominator == 0)
        return std::nullopt;
    return numerator / denominator;
}

std::optional<double> MatchSummary::perMatch(double sum) const {
    return floatRatio(sum, count);
}

MatchSummary summariseMatches(const DrawHistory& history, const SelectionMarks& marks, int from, int to) {
    MatchSummary s;
    forEachMarkedMatch(history, marks, from, to, [&s](const DrawRecord& r, int m, bool firstInDraw) {
        ++s.count;
        switch (r.result[m]) {
            case kHomeWinResult:
                ++s.homeWins;
                break;
            case kAwayWinResult:
                ++s.awayWins;
                break;
            case kDrawResult:
                ++s.draws;
                break;
            default:
                break;
        }
        s.homeGoals += r.homeGoals[m];
        s.awayGoals += r.awayGoals[m];
        for (int o = 0; o < 3; ++o) {
            s.voteRate[o] += r.voteRate[o][m];
            s.voteCount[o] += r.voteCount[o][m];
        }
        if (firstInDraw) {
            for (int c = 0; c < 3; ++c)
                s.prize[c] += r.prize[c];
        }
    });
    return s;
}

}  // namespace vuna
