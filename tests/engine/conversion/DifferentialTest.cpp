#include <gtest/gtest.h>

#include "support/FixedClock.h"

#include <random>

#include "RandomSheets.h"
#include "engine/conversion/AConversion.h"
#include "engine/conversion/HConversion.h"
#include "engine/conversion/ListEvaluation.h"
#include "reference/ConversionReference.h"

namespace vuna {
namespace {

void expectSameResult(const ConversionResult& fast, const ConversionResult& literal,
                      const std::string& what) {
    ASSERT_EQ(fast.status, literal.status) << what;
    EXPECT_EQ(fast.lines, literal.lines) << what;
    EXPECT_EQ(fast.stats, literal.stats) << what;
}

ConversionParameters randomParameters(std::mt19937& random) {
    ConversionParameters params;
    params.favouriteLevel = random() % 3 == 0 ? 0 : static_cast<int>(random() % 10);
    params.fixedMode = random() % 2 == 0;
    return params;
}

TEST(ConversionDifferential, HConversionMatchesTheLiteralAlgorithmAtEveryLevel) {
    std::mt19937 random(11);
    const FixedClock clock;
    RunControl control;
    for (int round = 0; round < 40; ++round) {
        const ForecastSheet sheet = testing::randomSheet(random, round < 34 ? 300 : 1500, round % 3 != 0);
        for (int level = 1; level <= 18; ++level) {
            ConversionParameters params = randomParameters(random);
            params.hLevel = level;
            const std::uint64_t seed = random();
            StandardUniformSource fastRandom(seed);
            StandardUniformSource literalRandom(seed);
            expectSameResult(runHConversion(sheet, params, fastRandom, clock, control),
                             reference::hConversion(sheet, params, literalRandom, clock),
                             "round " + std::to_string(round) + " level " + std::to_string(level));
        }
    }
}

TEST(ConversionDifferential, AConversionsMatchTheLiteralAlgorithm) {
    std::mt19937 random(23);
    const FixedClock clock;
    RunControl control;
    const int depths[] = {0, 1, 5, 40, 500};
    for (int round = 0; round < 80; ++round) {
        const ForecastSheet sheet = testing::randomSheet(random, round < 70 ? 250 : 1000, round % 4 != 0);
        for (AVariant variant : {AVariant::kImprovedH, AVariant::kA2, AVariant::kA3}) {
            ConversionParameters params = randomParameters(random);
            params.hLevel = 1 + static_cast<int>(random() % 18);
            params.searchDepth = depths[random() % 5];
            if (random() % 4 == 0) {
                params.limitMode = true;
                params.lineCounter = 1 + static_cast<int>(random() % 30);
            }
            const bool accuracyFirst = random() % 2 == 0;
            const std::uint64_t seed = random();
            StandardUniformSource fastRandom(seed);
            StandardUniformSource literalRandom(seed);
            expectSameResult(
                runAConversion(sheet, params, variant, accuracyFirst, fastRandom, clock, control),
                reference::aConversion(sheet, params, variant, accuracyFirst, literalRandom, clock),
                "round " + std::to_string(round) + " variant " + std::to_string(static_cast<int>(variant)) +
                    " level " + std::to_string(params.hLevel) + " depth " +
                    std::to_string(params.searchDepth));
        }
    }
}

TEST(ConversionDifferential, EvaluationMatchesTheLiteralAlgorithmOnAnyList) {
    std::mt19937 random(5);
    const FixedClock clock;
    RunControl control;
    for (int round = 0; round < 40; ++round) {
        const ForecastSheet sheet = testing::randomSheet(random, 400, round % 2 == 0);
        const std::vector<LineCode> expanded = reference::expandSheet(sheet);
        // Lines in the grid, repeated ones, and lines one to four matches outside it.
        std::vector<LineCode> lines;
        const int count = static_cast<int>(random() % 60);
        for (int k = 0; k < count; ++k) {
            LineCode line = expanded[random() % expanded.size()];
            for (int change = static_cast<int>(random() % 5) - 1; change > 0; --change) {
                line = withCodeDigit(line, static_cast<int>(random() % kMatchCount),
                                     1 + static_cast<int>(random() % 3));
            }
            lines.push_back(line);
            if (random() % 5 == 0)
                lines.push_back(line);
        }
        ConversionParameters params = randomParameters(random);
        const bool afterSearch = round % 3 == 0;
        expectSameResult(evaluateList(sheet, lines, params, afterSearch, clock, control),
                         reference::evaluate(sheet, lines, params, afterSearch, clock),
                         "round " + std::to_string(round));
    }
}

// The win counters hold a byte per result and distance: a line repeated past 255 times must still count.
TEST(ConversionDifferential, EvaluationOfALineRepeatedHundredsOfTimesMatchesTheLiteralAlgorithm) {
    std::mt19937 random(9);
    const FixedClock clock;
    RunControl control;
    const ForecastSheet sheet = testing::randomSheet(random, 300, false);
    const std::vector<LineCode> expanded = reference::expandSheet(sheet);
    std::vector<LineCode> lines(300, expanded[0]);
    lines.insert(lines.end(), 260, expanded[expanded.size() / 2]);
    lines.push_back(expanded.back());
    expectSameResult(evaluateList(sheet, lines, ConversionParameters{}, false, clock, control),
                     reference::evaluate(sheet, lines, ConversionParameters{}, false, clock),
                     "repeated lines");
}

}  // namespace
}  // namespace vuna
