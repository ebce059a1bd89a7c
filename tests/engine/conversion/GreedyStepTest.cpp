// The bookkeeping of the greedy steps on sheets small enough to follow by hand, each case checked against
// the literal algorithm as well.
#include <gtest/gtest.h>

#include "support/FixedClock.h"

#include <random>

#include "RandomSheets.h"
#include "engine/conversion/AConversion.h"
#include "reference/ConversionReference.h"
#include "support/SheetNotation.h"

namespace vuna {
namespace {

ConversionResult runBoth(const ForecastSheet& sheet, const ConversionParameters& params, AVariant variant,
                         bool accuracyFirst, const std::string& what) {
    StandardUniformSource fastRandom(3);
    StandardUniformSource literalRandom(3);
    RunControl control;
    const ConversionResult fast =
        runAConversion(sheet, params, variant, accuracyFirst, fastRandom, FixedClock(), control);
    const ConversionResult literal =
        reference::aConversion(sheet, params, variant, accuracyFirst, literalRandom, FixedClock());
    EXPECT_EQ(fast.status, literal.status) << what;
    EXPECT_EQ(fast.lines, literal.lines) << what;
    EXPECT_EQ(fast.stats, literal.stats) << what;
    return fast;
}

ConversionParameters limited(int depth, int lineCounter) {
    return ConversionParameters{18, 0, true, lineCounter > 0, lineCounter > 0 ? lineCounter : 1, depth};
}

// Four doubles: a 4-cube of 16 lines, A2 covers a line's four neighbours. Line 0 is kept and covers lines
// 1, 2, 4 and 8 before the first step.
TEST(GreedyStep, TiesGainZeroAndTheLineLimitFollowTheLiteralSteps) {
    const ForecastSheet w4 = test::sheetOf("10,10,10,10,1,1,1,1,1,1,1,1,1");
    const Expansion expansion(w4);
    struct Case {
        const char* what;
        int depth;
        int lineCounter;  // 0: no limit
        bool accuracyFirst;
        std::vector<int> indices;
    };
    const Case cases[] = {
        // Lines of weight 3 and line 15 all gain 4; the earliest of them, 7, wins the tie.
        {"tie, favourite first", 500, 2, false, {0, 7}},
        // From the end: 15 comes first and keeps the tie.
        {"tie, accuracy first", 500, 2, true, {0, 15}},
        // Depth 1: 3 then 5 (gain 2 and 1, earliest on each tie); in the third step line 6 gains 1 and line
        // 9 gains 0: the evaluation stops at 9, which stays, and 6 is added, so that step adds two lines
        // and the limit of 4 ends with 5.
        {"gain 0 ends a step that adds two lines", 1, 4, false, {0, 3, 5, 6, 9}},
        {"the step before it", 1, 3, false, {0, 3, 5}},
        // Then 9 (all gain 2) and 14 (gain 2 against 1) cover the rest; the steps left find no candidate
        // and change nothing.
        {"limit beyond coverage", 500, 40, false, {0, 7, 9, 14}},
    };
    for (const Case& c : cases) {
        const ConversionResult result =
            runBoth(w4, limited(c.depth, c.lineCounter), AVariant::kA2, c.accuracyFirst, c.what);
        std::vector<LineCode> expected;
        for (int index : c.indices)
            expected.push_back(expansion.line(index));
        EXPECT_EQ(result.lines, expected) << c.what;
    }
}

// Accuracy first alternates between the end and the start of the expansion, and priority matches reorder
// and reverse the expansion: both must meet the bookkeeping of the uncovered lines at every depth.
TEST(GreedyStep, AccuracyFirstWithPriorityMatchesMatchesTheLiteralSteps) {
    std::mt19937 random(31);
    int withPriority = 0;
    for (int round = 0; round < 40; ++round) {
        const ForecastSheet sheet = testing::randomSheet(random, 700, true);
        withPriority += sheet.priority.count > 0 ? 1 : 0;
        for (AVariant variant : {AVariant::kA2, AVariant::kA3, AVariant::kImprovedH}) {
            for (int depth : {0, 2, 500}) {
                ConversionParameters params = limited(depth, round % 3 == 0 ? 2 + round : 0);
                params.hLevel = 1 + round % 18;
                runBoth(sheet, params, variant, true,
                        "round " + std::to_string(round) + " variant " +
                            std::to_string(static_cast<int>(variant)) + " depth " + std::to_string(depth));
            }
        }
    }
    EXPECT_GT(withPriority, 10);
}

}  // namespace
}  // namespace vuna
