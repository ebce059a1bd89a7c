#include "engine/results/MatchSearch.h"

#include <cstdlib>

namespace vuna {

CompareOp nextOp(CompareOp op) {
    return op == CompareOp::kLess ? CompareOp::kGreater : static_cast<CompareOp>(static_cast<int>(op) + 1);
}

bool AnalysisConditions::anyFilter() const {
    for (int s = kHomeWinSwitch; s <= kDrawRangeSwitch; ++s) {
        if (on[s])
            return true;
    }
    return false;
}

bool matchPasses(const AnalysisConditions& c, const DrawRecord& r, int m) {
    const bool home = c.on[kHomeWinSwitch], draw = c.on[kDrawSwitch], away = c.on[kAwayWinSwitch];
    const int result = r.result[m];
    const bool resultOk = (home && draw && away) || (!home && !draw && !away) ||
                          (home && result == kHomeWinResult) || (draw && result == kDrawResult) ||
                          (away && result == kAwayWinResult);
    if (!resultOk)
        return false;
    if (c.on[kHomeGoalsSwitch] && !compare<int>(c.op[0], r.homeGoals[m], c.homeGoals))
        return false;
    if (c.on[kAwayGoalsSwitch] && !compare<int>(c.op[1], r.awayGoals[m], c.awayGoals))
        return false;
    if (c.on[kGoalDifferenceSwitch] &&
        !compare<int>(c.op[2], std::abs(r.homeGoals[m] - r.awayGoals[m]), c.goalDifference)) {
        return false;
    }
    // The H, D and A selectors pick the outcomes whose share or count is compared.
    const std::array<bool, 3> outcome = {c.on[kSelectHome], c.on[kSelectDraw], c.on[kSelectAway]};
    for (int o = 0; o < 3; ++o) {
        if (!outcome[o])
            continue;
        if (c.on[kVoteRateSwitch] && !compare<float>(c.op[3], r.voteRate[o][m], c.voteRate))
            return false;
        if (c.on[kVoteCountSwitch] && !compare<std::int32_t>(c.op[4], r.voteCount[o][m], c.voteCount)) {
            return false;
        }
    }
    for (int p = 0; p < 3; ++p) {
        if (c.on[kFirstPrizeSwitch + p] && !compare<std::int32_t>(c.op[5 + p], r.prize[p], c.prize[p])) {
            return false;
        }
    }
    return true;
}

SelectionMarks selectMatches(const DrawHistory& history, const AnalysisConditions& conditions) {
    SelectionMarks marks;
    const bool filter = conditions.anyFilter();
    for (int d = 1; d <= history.last(); ++d) {
        const DrawRecord& r = history.record(d);
        for (int m = 0; m < kMatchCount; ++m)
            marks.set(d, m, !filter || matchPasses(conditions, r, m));
    }
    return marks;
}

SelectionMarks selectClubMatches(const DrawHistory& history, int code) {
    SelectionMarks marks;
    for (int d = 1; d <= history.last(); ++d) {
        const DrawRecord& r = history.record(d);
        for (int m = 0; m < kMatchCount; ++m)
            marks.set(d, m, r.home[m] == code || r.away[m] == code);
    }
    return marks;
}

}  // namespace vuna
