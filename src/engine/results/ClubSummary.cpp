#include "engine/results/ClubSummary.h"

namespace vuna {

ClubSummary summariseClub(const DrawHistory& history, const SelectionMarks& marks, int code, int from,
                          int to) {
    ClubSummary s;
    forEachMarkedMatch(history, marks, from, to, [&s, code](const DrawRecord& r, int m, bool firstInDraw) {
        ++s.count;
        const int result = r.result[m];
        if (result == kDrawResult)
            ++s.draws;
        s.voteRate[1] += r.voteRate[1][m];
        s.voteCount[1] += r.voteCount[1][m];
        if (firstInDraw) {
            for (int c = 0; c < 3; ++c)
                s.prize[c] += r.prize[c];
        }
        if (r.away[m] == code) {
            if (result == kAwayWinResult)
                ++s.wins, ++s.awayWins;
            if (result == kHomeWinResult)
                ++s.losses;
            s.goalsFor += r.awayGoals[m];
            s.goalsAgainst += r.homeGoals[m];
            ++s.awayMatches;
            s.awayGoalsSum += r.awayGoals[m];
            s.voteRate[2] += r.voteRate[2][m];
            s.voteCount[2] += r.voteCount[2][m];
        } else {
            if (result == kHomeWinResult)
                ++s.wins, ++s.homeWins;
            if (result == kAwayWinResult)
                ++s.losses;
            s.goalsFor += r.homeGoals[m];
            s.goalsAgainst += r.awayGoals[m];
            ++s.homeMatches;
            s.homeGoalsSum += r.homeGoals[m];
            s.voteRate[0] += r.voteRate[0][m];
            s.voteCount[0] += r.voteCount[0][m];
        }
    });
    return s;
}

}  // namespace vuna
