#include <gtest/gtest.h>

#include "engine/results/FloatText.h"
#include "engine/results/Prediction.h"
#include "engine/results/PrizeTable.h"
#include "engine/results/Ranking.h"
#include "engine/results/TeamStats.h"
#include "support/CommaDecimalLocale.h"

namespace vuna {
namespace {

TEST(FloatText, SevenDigitsOfTheFloatThenFirstFourCharacters) {
    struct Case {
        double value;
        const char* text;
        const char* four;
    };
    const Case cases[] = {
        {45.3, "45.3", "45.3"},
        {50.0, "50", "50"},
        {0.5, "0.5", "0.5"},
        {20.0 / 13, "1.538462", "1.53"},
        {0.1f * 100.0, "10", "10"},
        {651.0 / 13, "50.07692", "50.0"},
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {123456.7, "123456.7", "1234"},
        {0.05, "0.05", "0.05"},
        {-1.25, "-1.25", "-1.2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(floatText(c.value), c.text) << c.value;
        EXPECT_EQ(firstFour(c.value), c.four) << c.value;
    }
    EXPECT_EQ(firstFourOr(std::nullopt), "-");
    EXPECT_EQ(floatPrintForm(45.3), " 45.3 ");
    EXPECT_EQ(floatPrintForm(-2), "-2 ");
}

TEST(FloatText, APointWhateverTheLocale) {
    test::CommaDecimalLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no comma-decimal locale could be built";
    EXPECT_EQ(floatText(45.3), "45.3");
    EXPECT_EQ(firstFour(20.0 / 13), "1.53");
    EXPECT_EQ(floatText(12345678), "1.234568E+07");
    EXPECT_EQ(floatPrintForm(0.5), " 0.5 ");
}

// A history in which club 1 plays club 2 at home in every draw with the given results, plus one match of
// club 3 at home only.
DrawHistory pairHistory(std::initializer_list<int> results) {
    DrawHistory h;
    h.setRange(1, static_cast<int>(results.size()));
    int d = 1;
    for (int result : results) {
        DrawRecord& r = h.mutableRecord(d);
        r.home[0] = 1;
        r.away[0] = 2;
        r.result[0] = static_cast<std::uint8_t>(result);
        r.homeGoals[0] = result == 1 ? 2 : result == 2 ? 0 : 1;
        r.awayGoals[0] = result == 1 ? 1 : result == 2 ? 3 : 1;
        r.voteRate[0][0] = 45.3f;
        r.voteRate[1][0] = 30.05f;
        r.voteRate[2][0] = 24.65f;
        r.home[1] = 3;
        r.away[1] = 0;
        r.result[1] = 1;
        ++d;
    }
    return h;
}

TEST(TeamStats, FiguresFromEachSideAndDivisionByZero) {
    const DrawHistory h = pairHistory({1, 1, 0, 2, 3});
    const TeamStatsTable table = computeTeamStatsTable(h);
    const TeamStats& home = table[0];
    EXPECT_EQ(*home.values[kWinRate], 0.4f);
    EXPECT_EQ(*home.values[kHomeWinRate], 0.4f);
    EXPECT_FALSE(home.values[kAwayWinRate]);  // never played away
    EXPECT_EQ(*home.values[kDrawRate], 0.2f);
    EXPECT_EQ(*home.values[kGoalsFor], 6.0f / 5);
    EXPECT_EQ(*home.values[kGoalsAgainst], 1.4f);
    // Each rate enters the sum rounded to 4 decimals.
    EXPECT_EQ(*home.values[kHomeVote], 45.3f);
    EXPECT_EQ(*home.values[kDrawVote], 30.05f);
    EXPECT_FALSE(home.values[kAwayVote]);
    const TeamStats& away = table[1];
    EXPECT_EQ(*away.values[kWinRate], 0.2f);
    EXPECT_EQ(*away.values[kAwayWinRate], 0.2f);
    EXPECT_FALSE(away.values[kHomeWinRate]);
    EXPECT_EQ(*away.values[kAwayVote], 24.65f);
    EXPECT_EQ(*table[2].values[kWinRate], 1.0f);  // club 3 against no club
    for (const auto& v : table[3].values)
        EXPECT_FALSE(v);
    EXPECT_EQ(firstFour(*home.values[kWinRate] * 100.0), "40");
}

TEST(Ranking, SelectionSortKeepsItsTieOrderAndPutsMissingFiguresLast) {
    TeamStatsTable table;
    const float values[] = {0.3f, 0.5f, 0.3f, 0.5f, 0.1f};
    for (int i = 0; i < TeamTable::kClubCount; ++i) {
        table[i].values[kWinRate] = i < 5 ? std::optional<float>(values[i]) : std::optional<float>(0.2f);
    }
    table[5].values[kWinRate].reset();
    const RankingColumn ranked = rankedColumn(table, kWinRate);
    // 0.5 at clubs 1 and 3; then 0.3 at 0 and 2; then the 0.2s in the order the swaps leave them.
    EXPECT_EQ(ranked.club[0], 1);
    EXPECT_EQ(ranked.club[1], 3);
    EXPECT_EQ(ranked.club[2], 2);  // the swap of positions 0 and 1 moved club 0 behind club 2
    EXPECT_EQ(ranked.club[3], 0);
    EXPECT_EQ(ranked.club[27], 5);
    EXPECT_FALSE(ranked.value[27]);
    EXPECT_EQ(ranked.club[26], 4);
    for (int i = 1; i < 27; ++i)
        EXPECT_GE(*ranked.value[i - 1], *ranked.value[i]);
    const RankingColumn plain = clubOrderColumn(table, kWinRate);
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(plain.club[i], i);
    EXPECT_NEAR(*columnAverage(plain), (0.3 + 0.5 + 0.3 + 0.5 + 0.1 + 22 * 0.2) / 27, 1e-6);
}

TeamStats statsOf(float win, float homeWin, float awayWin, float draw, float goalsFor, float against,
                  float homeVote, float awayVote) {
    TeamStats s;
    s.values = {win, homeWin, awayWin, draw, goalsFor, against, homeVote, 30.0f, awayVote};
    return s;
}

TEST(PredictionRules, RuleExamples) {
    const LastFive none{};
    struct Case {
        float winH, winA;
        int rule1, rule2;
    };
    // 0.56 - 0.40 rounds to the float 0.16 itself, so it is not within 16 % (in doubles it would be).
    for (const Case& c : {Case{0.50f, 0.40f, 1, 2}, Case{0.60f, 0.40f, 1, 1}, Case{0.45f, 0.45f, 2, 2},
                          Case{0.40f, 0.50f, 2, 1}, Case{0.30f, 0.50f, 2, 2}, Case{0.56f, 0.40f, 1, 1},
                          Case{0.40f, 0.56f, 2, 2}}) {
        const TeamStats h = statsOf(c.winH, 0.5f, 0.5f, 0.1f, 1, 1, 40, 30);
        const TeamStats a = statsOf(c.winA, 0.5f, 0.5f, 0.1f, 1, 1, 40, 30);
        const RuleResults r = predictionRules(&h, &a, none, none);
        EXPECT_EQ(r[0], c.rule1) << c.winH << " " << c.winA;
        EXPECT_EQ(r[1], c.rule2) << c.winH << " " << c.winA;
        EXPECT_EQ(r[2], 2);  // equal home and away win rates
        EXPECT_EQ(r[3], 2);
        EXPECT_EQ(r[4], 2);
        EXPECT_EQ(r[5], 2);
        EXPECT_EQ(r[6], 2);
        EXPECT_EQ(r[7], r[0]);  // equal form points
    }
    // Draw rates summing to 0.22: rule 9 says draw, rule 10 (0.25) does not.
    const TeamStats h = statsOf(0.5f, 0.6f, 0.3f, 0.12f, 1.5f, 1.0f, 50, 25);
    const TeamStats a = statsOf(0.4f, 0.5f, 0.3f, 0.10f, 1.2f, 1.3f, 45, 20);
    const LastFive formH = {1, 1, 2, 3, 1}, formA = {2, 2, 2, 2, 2};
    EXPECT_EQ(formPoints(formH), 8);
    EXPECT_EQ(formPoints(formA), 10);
    const RuleResults r = predictionRules(&h, &a, formH, formA);
    EXPECT_EQ(r[8], 0);
    EXPECT_EQ(r[9], 1);  // 50 > 20
    EXPECT_EQ(r[7], 1);
    EXPECT_EQ(r[2], 1);  // 0.6 > 0.3 by more than 0.16
    EXPECT_EQ(r[3], 1);
    EXPECT_EQ(r[4], 1);
    EXPECT_EQ(r[5], 1);
    EXPECT_EQ(r[6], 1);
    // A sum equal to the float 0.21 is not above it; vote totals 75 > 65 decide.
    const TeamStats h2 = statsOf(0.5f, 0.6f, 0.3f, 0.13f, 1, 1, 50, 25);
    const TeamStats a2 = statsOf(0.4f, 0.5f, 0.3f, 0.08f, 1, 1, 45, 20);
    ASSERT_EQ(0.13f + 0.08f, 0.21f);
    EXPECT_EQ(predictionRules(&h2, &a2, none, none)[8], 1);
    // A club outside the table predicts nothing.
    for (int v : predictionRules(&h, nullptr, none, none))
        EXPECT_EQ(v, kNoPrediction);
}

TEST(LastFive, MostRecentFirstFromTheClubsSide) {
    DrawHistory h;
    h.setRange(1, 7);
    const int results[] = {0, 1, 2, 0, 3, 1, 2};
    for (int d = 1; d <= 7; ++d) {
        DrawRecord& r = h.mutableRecord(d);
        r.home[3] = d % 2 ? 5 : 9;
        r.away[3] = d % 2 ? 9 : 5;
        r.result[3] = static_cast<std::uint8_t>(results[d - 1]);
        r.home[7] = 5;  // a second match of club 5 in the same draw is not taken
        r.result[7] = 1;
    }
    // Club 5: draws 7 (home, away win: loss), 6 (away, home win: loss), 5 (home, other), 4 (away, draw),
    // 3 (home, away win: loss).
    EXPECT_EQ(lastFive(h, 5), (LastFive{3, 3, 4, 2, 3}));
    EXPECT_EQ(lastFive(h, 9), (LastFive{1, 1, 4, 2, 1}));
    EXPECT_EQ(lastFive(h, 12), (LastFive{}));
    EXPECT_EQ(lastFive(h, 0), (LastFive{}));
}

TEST(PrizeTable, BandsAndTheFiftyPercentDraw) {
    struct Case {
        float average;
        int band;
    };
    for (const Case& c : {Case{39.95f, 1}, Case{40.0f, 2}, Case{44.95f, 2}, Case{45.0f, 3}, Case{49.99f, 3},
                          Case{50.0f, 4}, Case{59.9f, 4}, Case{59.95f, 5}, Case{75.0f, 5}}) {
        EXPECT_EQ(prizeBand(c.average), c.band) << c.average;
    }
    DrawHistory h;
    h.setRange(1, 2);
    DrawRecord& r = h.mutableRecord(1);
    for (int m = 0; m < kMatchCount; ++m) {
        r.result[m] = 1;
        r.voteRate[0][m] = 50.0f;
    }
    r.prize = {123456789, 0, 5};
    const PrizeRow row = prizeRow(h, 1);
    EXPECT_EQ(firstFour(row.average), "50.0");
    EXPECT_EQ(row.band, 4);
    EXPECT_EQ(prizeBandColour(row.band), 10);
    EXPECT_EQ(row.draws, 0);
    DrawRecord& r2 = h.mutableRecord(2);
    r2.result = {0, 0, 3, 1, 1, 1, 1, 1, 0, 2, 2, 0, 0};
    const PrizeRow row2 = prizeRow(h, 2);
    EXPECT_EQ(row2.draws, 5);
    EXPECT_EQ(row2.j1Draws, 2);
    EXPECT_EQ(row2.j2Draws, 3.0f);
    EXPECT_EQ(row2.average, 1.0f / 13);
    const PrizeTotals totals = prizeTotals(h);
    EXPECT_EQ(totals.allDraws, 5);
    EXPECT_EQ(totals.j2Draws(), 3);
    EXPECT_EQ(*totals.prizeAverage[0], 61728394);
    EXPECT_EQ(*totals.prizeAverage[2], 2);
    EXPECT_EQ(firstFour(*totals.averageRate), "25.0");  // (651 + 1) / 26
    EXPECT_FALSE(prizeTotals(DrawHistory{}).averageRate);
}

TEST(PrizeTable, RightAlignmentOfThePrizes) {
    EXPECT_EQ(prizeAlignedX(prizeBaseX(0), 123456789, prizePowers(0)), 86);
    EXPECT_EQ(prizeAlignedX(prizeBaseX(0), 0, prizePowers(0)), 121);
    EXPECT_EQ(prizeAlignedX(prizeBaseX(0), 100000, prizePowers(0)), 107);
    EXPECT_EQ(prizeAlignedX(prizeBaseX(1), 999, prizePowers(1)), 159 + 28);
    EXPECT_EQ(prizeAlignedX(prizeBaseX(2), 4500, prizePowers(2)), 218 + 14);
}

}  // namespace
}  // namespace vuna
