#include <gtest/gtest.h>

#include "support/FixedClock.h"

#include "engine/conversion/AConversion.h"
#include "engine/conversion/ConversionReport.h"
#include "engine/conversion/HConversion.h"
#include "engine/conversion/ListEvaluation.h"
#include "engine/conversion/RunFrame.h"
#include "engine/conversion/Statistics.h"
#include "reference/ConversionReference.h"
#include "support/CommaDecimalLocale.h"

namespace vuna {
namespace {

// Counts the progress calls of each phase; stops at the given call of a phase when asked.
class CountingControl : public RunControl {
public:
    std::array<int, 6> calls{};
    int stopPhase = -1;
    bool progress(int phase, long long) override { return ++calls[phase] == 1 && phase == stopPhase; }
};

// A source that counts its draws.
class CountingSource : public UniformSource {
public:
    int draws = 0;
    double next() override { return ++draws, 0.1; }
    void reseed(std::uint64_t) override {}
};

ForecastSheet sheetOf(const std::array<const char*, kMatchCount>& groups) {
    ForecastSheet sheet;
    for (int m = 0; m < kMatchCount; ++m) {
        for (const char* c = groups[m]; *c; ++c)
            sheet.grid.set(m, columnOfDigit(*c - '0'), true);
    }
    return sheet;
}

const ForecastSheet kW3 = sheetOf({"10", "10", "10", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
const ForecastSheet kT4 = sheetOf({"102", "102", "102", "102", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
const ForecastSheet kW3T5 =
    sheetOf({"10", "10", "10", "102", "102", "102", "102", "102", "1", "1", "1", "1", "1"});

TEST(HConversion, Level2OnThreeDoublesKeepsTheFirstLineAndReportsIt) {
    StandardUniformSource random;
    RunControl control;
    const ConversionResult result =
        runHConversion(kW3, ConversionParameters{2, 0, true, false, 1, 0}, random, FixedClock(), control);
    ASSERT_EQ(result.status, RunStatus::kFinished);
    EXPECT_EQ(result.lines, std::vector<LineCode>{lineCodeOf({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})});
    const ConversionReport report = conversionReport(result.stats, false);
    EXPECT_EQ(report.statistics,
              (std::array<std::string, 5>{"１等 : 1 / 8 = 12.5%", "２等 : 3 / 8 = 37.5%",
                                          "３等 : 3 / 8 = 37.5%", "合計 : 7 / 8 = 87.5%",
                                          "複数当選 : 0 / 8 = 0%（２=0 : ３=0 : ４=0 : 4<0 ）"}));
    EXPECT_EQ(report.boxLine, "W3,T0 ： （100円） ： （1/8）");
    EXPECT_EQ(report.expandedText, "8");
    EXPECT_EQ(report.keptText, "1");
    EXPECT_EQ(report.footer, "●変換時間　0:00:00");
    EXPECT_EQ(report.footerX, 382);
}

TEST(HConversion, TheSecondCompletionAddsTheUncoveredLinesOneAtATime) {
    StandardUniformSource random;
    CountingControl control;
    const ConversionResult result =
        runHConversion(kW3T5, ConversionParameters{18, 0, true, false, 1, 0}, random, FixedClock(), control);
    ASSERT_EQ(result.status, RunStatus::kFinished);
    EXPECT_EQ(control.calls[1], 179) << "lines added by the second completion";
    EXPECT_EQ(result.stats.ke5 + result.stats.ke6, result.stats.kkk) << "every result within one match";
}

TEST(HConversion, MoreThan1500LinesGiveTheReportButNoList) {
    const ForecastSheet sheet =
        sheetOf({"10", "10", "10", "10", "10", "10", "10", "10", "10", "10", "10", "10", "10"});
    StandardUniformSource random;
    RunControl control;
    const ConversionResult result =
        runHConversion(sheet, ConversionParameters{16, 0, true, false, 1, 0}, random, FixedClock(), control);
    EXPECT_EQ(result.status, RunStatus::kTooManyLines);
    EXPECT_GT(result.stats.ke5, 1500);
    EXPECT_TRUE(result.lines.empty());
}

TEST(HConversion, LevelsWithoutCompletionEndAfterThinning) {
    for (int level : {1, 4, 8}) {
        StandardUniformSource random;
        CountingControl control;
        runHConversion(kW3T5, ConversionParameters{level, 0, true, false, 1, 0}, random, FixedClock(),
                       control);
        EXPECT_EQ(control.calls[3] + control.calls[2] + control.calls[1], 0) << "level " << level;
    }
}

TEST(HConversion, AStopLeavesNoLinesAndNoStatistics) {
    for (int phase : {5, 4, 3, 2, 0}) {
        StandardUniformSource random;
        CountingControl control;
        control.stopPhase = phase;
        const ConversionResult result = runHConversion(kW3T5, ConversionParameters{2, 0, true, false, 1, 0},
                                                       random, FixedClock(), control);
        EXPECT_EQ(result.status, RunStatus::kStopped) << "phase " << phase;
        EXPECT_TRUE(result.lines.empty());
        EXPECT_EQ(result.stats, ConversionStats{});
    }
}

TEST(HConversion, FixedModeRepeatsAndRandomModeStaysInTheGrid) {
    const ForecastSheet sheet =
        sheetOf({"10", "02", "12", "10", "102", "102", "102", "1", "1", "1", "1", "1", "1"});
    const Expansion expansion(sheet);
    RunControl control;
    StandardUniformSource first(1);
    StandardUniformSource second(2);
    const ConversionParameters fixed{15, 0, true, false, 1, 0};
    EXPECT_EQ(runHConversion(sheet, fixed, first, FixedClock(), control).lines,
              runHConversion(sheet, fixed, second, FixedClock(), control).lines);
    ConversionParameters random = fixed;
    random.fixedMode = false;
    const ConversionResult a = runHConversion(sheet, random, first, FixedClock(), control);
    const ConversionResult b = runHConversion(sheet, random, second, FixedClock(), control);
    EXPECT_NE(a.lines, b.lines);
    for (LineCode line : a.lines)
        EXPECT_GE(expansion.indexOf(line), 0);
    EXPECT_EQ(a.stats.ke5, static_cast<long long>(a.lines.size())) << "relabelling keeps the lines distinct";
}

TEST(RunFrame, MatchesWhoseDoublesAllCarryFavouritesAreNeverRelabelled) {
    ForecastSheet sheet = sheetOf({"10", "02", "12", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    for (int m = 0; m < 3; ++m)
        sheet.favourites.set(m, m == 1 ? 1 : 0, kFavourite);
    CountingSource source;
    std::vector<LineCode> lines = Expansion(sheet).lines();
    const std::vector<LineCode> before = lines;
    relabelEquivalentMatches(sheet, lines, source);
    EXPECT_EQ(source.draws, 0);
    EXPECT_EQ(lines, before);
}

TEST(RunFrame, FavouriteLevelZeroRewritesTowardsTheFavouritesWithoutRemoving) {
    ForecastSheet sheet = kW3;
    sheet.favourites.set(0, 1, kFavourite);  // 本 on the draw of match 1
    std::vector<LineCode> lines = Expansion(sheet).lines();
    lines.resize(3);  // match 1: two home wins, one draw
    const long long hits = adjustForFavourites(sheet, 0, lines);
    ASSERT_EQ(lines.size(), 3u);
    for (LineCode line : lines)
        EXPECT_NE(line, kNoLine);
    // The most frequent outcome (home win) becomes the favourite (draw).
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(singleLineOf(lines[0])[0], 0);
    std::vector<LineCode> strict = Expansion(sheet).lines();
    strict.resize(3);
    adjustForFavourites(sheet, 9, strict);  // 55 % needed: lines without the favourite go
    EXPECT_EQ(std::count(strict.begin(), strict.end(), kNoLine), 1);
}

// Stops at the first poll inside a greedy step.
class PollStop : public RunControl {
public:
    bool poll() override { return true; }
};

TEST(AConversion, AStopInsideAGreedyStepLeavesNoLines) {
    StandardUniformSource random;
    PollStop control;
    const ConversionResult result = runAConversion(kT4, ConversionParameters{18, 0, true, false, 1, 5},
                                                   AVariant::kA3, false, random, FixedClock(), control);
    EXPECT_EQ(result.status, RunStatus::kStopped);
    EXPECT_TRUE(result.lines.empty());
}

TEST(AConversion, CoveringSizesMatchTheTablesCellByCell) {
    for (int w = 0; w <= 13; ++w) {
        for (int t = 0; t <= 9; ++t) {
            EXPECT_EQ(thirdPrizeCovering(w, t), reference::coveringSize(true, w, t))
                << "W " << w << ", T " << t;
            EXPECT_EQ(secondPrizeCovering(w, t), reference::coveringSize(false, w, t))
                << "W " << w << ", T " << t;
        }
    }
}

// The steps of A2 and A3 rise by v for each of the bounds 72, 144 and 216 (1.1 v for the last) that T0
// passes: at v = 10, a = T0 + 1 - 10, - 20, - 30, - 41.
TEST(AConversion, TargetCountStepsAtTheBoundsOfTheCoveringSize) {
    struct Case {
        int t0, expected;
    };
    for (const Case& c :
         {Case{72, 63}, Case{73, 54}, Case{144, 125}, Case{145, 116}, Case{216, 187}, Case{217, 177}}) {
        EXPECT_EQ(targetCount(AVariant::kA2, 8, c.t0, 1), c.expected) << c.t0;
        EXPECT_EQ(targetCount(AVariant::kA3, 8, c.t0, 1), c.expected) << c.t0;
    }
    // The improved H conversion: (T0 - kept) / 12 x (level - 9) from level 10, (T0 - kept) / 5 x level below.
    EXPECT_EQ(targetCount(AVariant::kImprovedH, 15, 145, 25), 60);
    EXPECT_EQ(targetCount(AVariant::kImprovedH, 9, 145, 25), 216);
}

TEST(AConversion, TargetCountFollowsTheTablesAndRoundsHalvesToEven) {
    EXPECT_EQ(secondPrizeCovering(0, 4), 9);
    EXPECT_EQ(targetCount(AVariant::kA2, 18, 9, 1), 10);
    EXPECT_EQ(thirdPrizeCovering(0, 9), 243);
    EXPECT_EQ(targetCount(AVariant::kA3, 1, 243, 1), 174);
    struct Case {
        double a;
        int expected;
    };
    for (const Case& c : {Case{2.5, 2}, Case{3.5, 4}, Case{-0.4, 0}, Case{-3.2, 1}, Case{7.49, 7}}) {
        EXPECT_EQ(roundTargetCount(c.a), c.expected) << c.a;
    }
    EXPECT_EQ(secondPrizeCovering(2, 9), 252) << "(6+) holds for larger T";
    EXPECT_EQ(secondPrizeCovering(0, 8), 186);
    EXPECT_EQ(secondPrizeCovering(11, 2), 192);
    EXPECT_EQ(secondPrizeCovering(12, 0), 1);
    EXPECT_EQ(thirdPrizeCovering(1, 9), 1);
}

TEST(AConversion, A2OnFourTriplesRunsElevenGreedyStepsFromTheFirstLine) {
    StandardUniformSource random;
    CountingControl control;
    const ConversionResult result = runAConversion(kT4, ConversionParameters{18, 0, true, false, 1, 500},
                                                   AVariant::kA2, false, random, FixedClock(), control);
    EXPECT_EQ(control.calls[2], 11);
    ASSERT_FALSE(result.lines.empty());
    EXPECT_EQ(result.lines[0], Expansion(kT4).line(0));
    EXPECT_EQ(result.stats.ke5 + result.stats.ke6, 81) << "a covering at distance one";
}

TEST(AConversion, LimitModeAndAccuracyFirstPickTheirLines) {
    const Expansion expansion(kT4);
    RunControl control;
    StandardUniformSource random;
    struct Case {
        AVariant variant;
        int limit;
        bool accuracyFirst;
        std::vector<LineCode> expected;
    };
    const Case cases[] = {
        {AVariant::kA2, 1, false, {expansion.line(0)}},
        {AVariant::kA3, 1, true, {expansion.line(0)}},
        // Depth 0: each step takes the first uncovered line, from the end when accuracy comes first.
        {AVariant::kA2, 2, true, {expansion.line(0), expansion.line(80)}},
        {AVariant::kA2, 2, false, {expansion.line(0), expansion.line(4)}},
    };
    for (const Case& c : cases) {
        const ConversionResult result =
            runAConversion(kT4, ConversionParameters{18, 0, true, true, c.limit, 0}, c.variant,
                           c.accuracyFirst, random, FixedClock(), control);
        EXPECT_EQ(result.lines, c.expected) << c.limit << c.accuracyFirst;
    }
}

TEST(ListEvaluation, CountsLinesOutsideTheGridRepeatsAndEmptyLists) {
    RunControl control;
    const LineCode first = Expansion(kW3).line(0);
    const LineCode outside = withCodeDigit(first, 5, 3);  // match 6 is a single home win
    const ConversionParameters params;
    const ConversionStats empty = evaluateList(kW3, {}, params, false, FixedClock(), control).stats;
    EXPECT_EQ(empty.kkk, 8);
    EXPECT_EQ(empty.ke5 + empty.ke6 + empty.ke7 + empty.keptCount, 0);
    const ConversionStats stats =
        evaluateList(kW3, {first, first, outside}, params, false, FixedClock(), control).stats;
    EXPECT_EQ(stats.ke5, 1);
    EXPECT_EQ(stats.keptCount, 1) << "only distinct lines in the grid count as kept";
    EXPECT_EQ(stats.ke6, 3);
    EXPECT_EQ(stats.ke7, 3);
    // The line itself is won by all three; its neighbours at one match by two copies and the outside line.
    EXPECT_EQ(stats.multiWins, (std::array<std::int64_t, 4>{3, 4, 0, 0}));
}

TEST(ConversionReport, PercentagesKeepThreeOrFourCharacters) {
    struct Case {
        std::int64_t n, kkk;
        bool prizeLine;
        const char* expected;
    };
    for (const Case& c : {Case{8, 8, true, "100"}, Case{5123, 100000, true, "5.1"}, Case{1, 400, true, ".25"},
                          Case{1, 400, false, ".25"}, Case{1, 3, true, "33.3"}, Case{1, 3, false, "33.3"},
                          Case{1, 30, true, "3.3"}, Case{1, 30, false, "3.33"}, Case{0, 8, true, "0"}}) {
        EXPECT_EQ(percentText(c.n, c.kkk, c.prizeLine), c.expected) << c.n << "/" << c.kkk;
    }
    // The point stays a point under a locale that writes a decimal comma.
    const test::CommaDecimalLocale comma;
    if (comma.active()) {
        EXPECT_EQ(percentText(5123, 100000, true), "5.1");
    }
}

TEST(ConversionReport, TheLastLineShowsFavouriteShareAndTime) {
    ConversionStats stats;
    stats.kkk = 8;
    stats.ke5 = stats.keptCount = 2;
    stats.favouriteMatchCount = 3;
    stats.favouriteHits = 4;
    stats.startTime = 100;
    setEndTime(stats, 165.5);
    EXPECT_EQ(stats.elapsedMinutes, 1);
    EXPECT_EQ(stats.elapsedSeconds, 5);
    EXPECT_EQ(conversionReport(stats, false).footer, "●本命構成比　66%　●変換時間　0:01:05");
    stats.endTime = -1;
    EXPECT_EQ(conversionReport(stats, false).footer, "●本命構成比　66%　");
    stats.favouriteMatchCount = 0;
    EXPECT_EQ(conversionReport(stats, false).footer, "");
    EXPECT_FALSE(conversionReport(stats, true).hasBox);
    setEndTime(stats, 50);  // past midnight
    EXPECT_EQ(stats.elapsedMinutes + stats.elapsedSeconds, 0);
    stats.keptCount = 0;
    EXPECT_FALSE(conversionReport(stats, false).hasBox) << "no division by zero";
    EXPECT_TRUE(conversionReport(ConversionStats{}, false).empty);
}

}  // namespace
}  // namespace vuna
