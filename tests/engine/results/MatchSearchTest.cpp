#include <gtest/gtest.h>

#include "engine/results/ClubSummary.h"
#include "engine/results/MatchSearch.h"
#include "engine/results/MatchSummary.h"
#include "support/ResultsFixture.h"

namespace vuna {
namespace {

// One draw whose matches carry the given results, scores and draw vote shares.
DrawHistory oneDraw() {
    DrawHistory h;
    h.setRange(1, 1);
    DrawRecord& r = h.mutableRecord(1);
    const int results[] = {1, 0, 2, 3, 2, 1, 0, 1, 1, 1, 1, 1, 1};
    const int home[] = {2, 1, 0, 1, 0, 2, 0, 1, 1, 1, 1, 1, 1};
    const int away[] = {0, 1, 2, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    const float draws[] = {30.0f, 29.9f, 30.1f, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    for (int m = 0; m < kMatchCount; ++m) {
        r.result[m] = static_cast<std::uint8_t>(results[m]);
        r.homeGoals[m] = static_cast<std::int16_t>(home[m]);
        r.awayGoals[m] = static_cast<std::int16_t>(away[m]);
        r.voteRate[1][m] = draws[m];
        r.voteRate[0][m] = 50;
        r.home[m] = static_cast<std::uint8_t>(m + 1);
        r.away[m] = static_cast<std::uint8_t>(m + 14);
    }
    r.prize = {1000000, 200000, 3000};
    return h;
}

std::string passing(const AnalysisConditions& c) {
    const DrawHistory h = oneDraw();
    const SelectionMarks marks = selectMatches(h, c);
    std::string out;
    for (int m = 0; m < kMatchCount; ++m)
        out += marks.marked(1, m) ? '1' : '.';
    return out;
}

TEST(MatchSearch, FilterConditions) {
    AnalysisConditions c;
    EXPECT_EQ(passing(c), "1111111111111");
    c.on[kHomeWinSwitch] = c.on[kDrawSwitch] = true;
    EXPECT_EQ(passing(c), "11...11111111");  // away wins and the "other" result drop out
    c.on[kAwayWinSwitch] = true;
    EXPECT_EQ(passing(c), "1111111111111");

    AnalysisConditions diff;
    diff.on[kGoalDifferenceSwitch] = true;
    diff.op[2] = CompareOp::kEqual;
    diff.goalDifference = 2;
    EXPECT_EQ(passing(diff), "1.1.11.......");  // 2-0 and 0-2 alike

    AnalysisConditions rate;
    rate.on[kVoteRateSwitch] = true;
    EXPECT_EQ(passing(rate), "1111111111111");  // no outcome selected: no restriction
    rate.on[kSelectDraw] = true;
    rate.op[3] = CompareOp::kGreaterEqual;
    EXPECT_EQ(passing(rate), "1.1..........");
    rate.on[kSelectHome] = true;
    rate.op[3] = CompareOp::kGreater;
    EXPECT_EQ(passing(rate), "..1..........");  // every selected outcome must pass

    AnalysisConditions prize;
    prize.on[kFirstPrizeSwitch] = true;
    EXPECT_EQ(passing(prize), ".............");  // 1000000 > 1000000 fails
    prize.op[5] = nextOp(prize.op[5]);
    EXPECT_EQ(passing(prize), "1111111111111");
    EXPECT_EQ(nextOp(CompareOp::kLess), CompareOp::kGreater);
}

TEST(MatchSearch, SummaryTakesEachDrawsPrizesOnce) {
    const DrawHistory h = test::sampleHistory(60);
    const SelectionMarks all = selectMatches(h, AnalysisConditions{});
    EXPECT_EQ(all.count(1, 60), 780);
    const MatchSummary s = summariseMatches(h, all, 10, 20);
    EXPECT_EQ(s.count, 143);
    long long firstPrizes = 0;
    for (int d = 10; d <= 20; ++d)
        firstPrizes += h.record(d).prize[0];
    EXPECT_EQ(s.prize[0], firstPrizes);
    EXPECT_EQ(s.homeWins + s.awayWins + s.draws <= s.count, true);
    EXPECT_FALSE(summariseMatches(h, SelectionMarks{}, 1, 60).perMatch(1));
}

TEST(MatchSearch, ClubSummaryFromTheClubsSide) {
    const DrawHistory h = oneDraw();
    SelectionMarks marks = selectClubMatches(h, 3);  // home side of match 3: 0-2, an away win
    EXPECT_EQ(marks.count(1, 1), 1);
    ClubSummary s = summariseClub(h, marks, 3, 1, 1);
    EXPECT_EQ(s.losses, 1);
    EXPECT_EQ(s.homeMatches, 1);
    EXPECT_EQ(s.goalsAgainst, 2.0f);
    marks = selectClubMatches(h, 16);  // away side of match 3
    s = summariseClub(h, marks, 16, 1, 1);
    EXPECT_EQ(s.wins, 1);
    EXPECT_EQ(s.awayWins, 1);
    EXPECT_EQ(s.awayGoalsSum, 2.0f);
    EXPECT_EQ(s.voteRate[1], 30.1f);
}

}  // namespace
}  // namespace vuna
