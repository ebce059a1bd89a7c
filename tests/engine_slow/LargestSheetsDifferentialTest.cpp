// The greedy searches on the largest sheets the panel offers, against the literal algorithms: minutes of
// the literal all-pairs scans, so these run under the `slow` label (ctest -L slow).
#include <gtest/gtest.h>

#include "support/FixedClock.h"

#include "engine/conversion/AConversion.h"
#include "reference/ConversionReference.h"
#include "support/SheetNotation.h"

namespace vuna {
namespace {

TEST(LargestSheetsDifferential, GreedySearchesMatchTheLiteralAlgorithmAtDepthZeroAnd500) {
    struct Sheet {
        const char* name;
        const char* groups;
    };
    const Sheet sheets[] = {
        {"W2T8", "10,10,102,102,102,102,102,102,102,102,1,1,1"},
        {"W8T4", "10,10,10,10,10,10,10,10,102,102,102,102,1"},
    };
    const FixedClock clock;
    RunControl control;
    for (const Sheet& s : sheets) {
        const ForecastSheet sheet = test::sheetOf(s.groups);
        for (AVariant variant : {AVariant::kA2, AVariant::kA3, AVariant::kImprovedH}) {
            for (int depth : {0, 500}) {
                // The window runs the improved H conversion accuracy first only.
                for (bool accuracyFirst : {false, true}) {
                    if (variant == AVariant::kImprovedH && !accuracyFirst)
                        continue;
                    if (variant != AVariant::kImprovedH && accuracyFirst && depth == 0)
                        continue;
                    const ConversionParameters params{8, 0, true, false, 1, depth};
                    StandardUniformSource fastRandom(1);
                    StandardUniformSource literalRandom(1);
                    const ConversionResult fast =
                        runAConversion(sheet, params, variant, accuracyFirst, fastRandom, clock, control);
                    const ConversionResult literal =
                        reference::aConversion(sheet, params, variant, accuracyFirst, literalRandom, clock);
                    const std::string what = std::string(s.name) + " variant " +
                                             std::to_string(static_cast<int>(variant)) + " depth " +
                                             std::to_string(depth) + (accuracyFirst ? " accuracy first" : "");
                    ASSERT_EQ(fast.status, literal.status) << what;
                    EXPECT_EQ(fast.lines, literal.lines) << what;
                    EXPECT_EQ(fast.stats, literal.stats) << what;
                    EXPECT_GT(fast.lines.size(), 100u) << what;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vuna
