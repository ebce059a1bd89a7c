#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/results/ClubSummary.h"
#include "engine/results/FixedPointSum.h"
#include "engine/results/FloatSum.h"
#include "engine/results/FloatText.h"
#include "engine/results/MatchSummary.h"
#include "engine/results/Prediction.h"
#include "engine/results/PrizeTable.h"
#include "engine/results/Ranking.h"
#include "engine/results/TeamStats.h"
#include "support/ResultsFixture.h"

namespace vuna {
namespace {

// A history of `draws` draws at the far ends of what the file's fields hold: every vote rate `rate`,
// every prize `prize`, every score `goals` to `goals`, and all three results in turn.
DrawHistory extremeHistory(int draws, float rate, std::int32_t prize, std::int16_t goals) {
    DrawHistory h;
    h.setRange(1, draws);
    for (int d = 1; d <= draws; ++d) {
        DrawRecord& r = h.mutableRecord(d);
        r.prize = {prize, prize, prize};
        for (int m = 0; m < kMatchCount; ++m) {
            r.home[m] = static_cast<std::uint8_t>(1 + (d + m) % 28);
            r.away[m] = static_cast<std::uint8_t>(1 + (d + m + 14) % 28);
            r.result[m] = static_cast<std::uint8_t>(m % 3 == 0 ? 0 : m % 3);
            r.homeGoals[m] = r.awayGoals[m] = goals;
            for (int o = 0; o < 3; ++o) {
                r.voteRate[o][m] = rate;
                r.voteCount[o][m] = std::numeric_limits<std::int32_t>::max();
            }
        }
    }
    // Through the file, so that the values are those the reader admits.
    return DrawHistory::parse(test::resultsFileText(h));
}

void expectSensible(std::optional<double> value, const std::string& what) {
    if (!value)
        return;
    EXPECT_TRUE(std::isfinite(*value)) << what;
    EXPECT_GE(*value, 0) << what;
    const std::string text = floatText(*value);
    EXPECT_EQ(text.find_first_of("-in"), std::string::npos) << what << ": " << text;
}

TEST(ExtremeValues, EveryFigureStaysFiniteAndNonNegative) {
    struct Case {
        int draws;
        float rate;
        std::int32_t prize;
        std::int16_t goals;
    };
    const Case cases[] = {
        {2, 1e15f, 1, 1},
        {2, 3.4e38f, 1, 1},
        {2, std::numeric_limits<float>::max(), 0, 0},
        {200, 3.4e38f, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int16_t>::max()},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.draws) + " draws, rate " + std::to_string(c.rate);
        const DrawHistory h = extremeHistory(c.draws, c.rate, c.prize, c.goals);
        ASSERT_EQ(h.wholeDraws(), c.draws) << name;
        ASSERT_FLOAT_EQ(h.record(c.draws).voteRate[2][12], c.rate) << name;  // seven digits in the file

        const TeamStatsTable table = computeTeamStatsTable(h);
        for (int stat = 0; stat < kTeamStatCount; ++stat) {
            const RankingColumn column = rankedColumn(table, stat);
            for (const auto& v : column.value)
                expectSensible(v, name + ", ranking " + std::to_string(stat));
            expectSensible(columnAverage(column), name + ", average " + std::to_string(stat));
        }
        for (int code = 1; code <= TeamTable::kClubCount; ++code) {
            const RuleResults rules = predictionRules(&table[code - 1], &table[code % 28], lastFive(h, code),
                                                      lastFive(h, code % 28 + 1));
            for (int rule : rules)
                EXPECT_TRUE(rule == kNoPrediction || (rule >= 0 && rule <= 2)) << name;
            const ClubSummary club = summariseClub(h, selectClubMatches(h, code), code, 1, h.last());
            for (int o = 0; o < 3; ++o)
                expectSensible(floatRatio(club.voteRate[o], club.count), name + ", club vote rate");
            expectSensible(floatRatio(club.goalsFor, club.count), name + ", club goals");
            for (long long prize : club.prize)
                EXPECT_GE(prize, 0) << name;
        }

        SelectionMarks all;
        for (int d = 1; d <= c.draws; ++d) {
            for (int m = 0; m < kMatchCount; ++m)
                all.set(d, m, true);
        }
        const MatchSummary s = summariseMatches(h, all, 1, c.draws);
        for (int o = 0; o < 3; ++o) {
            expectSensible(s.perMatch(s.voteRate[o]), name + ", match vote rate");
            expectSensible(s.perMatch(static_cast<double>(s.voteCount[o])), name + ", match vote count");
        }
        expectSensible(s.perMatch(s.homeGoals), name + ", match goals");

        for (int d = 1; d <= c.draws; ++d) {
            const PrizeRow row = prizeRow(h, d);
            expectSensible(row.average, name + ", prize row");
            EXPECT_EQ(row.band, 5) << name;
        }
        const PrizeTotals totals = prizeTotals(h);
        expectSensible(totals.averageRate, name + ", prize average");
        for (const auto& average : totals.prizeAverage)
            EXPECT_EQ(average, c.prize) << name;
    }
}

TEST(ExtremeValues, SumsKeepTheirUsualFormWithinRange) {
    // Within range the sums are exactly those the analysis has always made.
    FixedPointSum fixed;
    FloatSum single;
    for (float v : {45.3f, 30.05f, 24.65f}) {
        fixed.add(v);
        single.add(v);
    }
    EXPECT_EQ(fixed.value(), 100.0);
    EXPECT_EQ(single.value(), static_cast<double>(45.3f + 30.05f + 24.65f));
    // Past the 64-bit fixed point (about 9.2e14) and past the float range they go on in double.
    FixedPointSum large;
    large.add(9e14);
    large.add(9e14);
    large.add(-1e15);
    EXPECT_EQ(large.value(), 8e14);
    FloatSum huge;
    huge.add(3.4e38f);
    huge.add(3.4e38f);
    EXPECT_EQ(huge.value(), 2 * static_cast<double>(3.4e38f));
    EXPECT_EQ(toFiniteFloat(huge.value()), std::numeric_limits<float>::max());
    EXPECT_EQ(toFiniteFloat(-huge.value()), -std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace vuna
