#include <gtest/gtest.h>

#include "engine/conversion/WinCheck.h"

namespace vuna {
namespace {

ForecastGrid resultsOf(const char* text) {
    ForecastGrid grid;
    for (int m = 0; m < kMatchCount; ++m) {
        if (text[m] != '-')
            grid.set(m, columnOfDigit(text[m] - '0'), true);
    }
    return grid;
}

SingleLine lineOf(const char* digits) {
    SingleLine line{};
    for (int m = 0; m < kMatchCount; ++m)
        line[m] = static_cast<std::uint8_t>(digits[m] - '0');
    return line;
}

TEST(WinCheck, CountsHitsPrizesAndTheBestLine) {
    const WinCheckCounts counts = checkLines(
        resultsOf("1021021021021"),
        {lineOf("1021021021021"), lineOf("2021021021021"), lineOf("2221021021021"), lineOf("2220021021021")});
    EXPECT_EQ(counts.resultString, "1021021021021");
    EXPECT_EQ(counts.hitCounts, (std::vector<int>{13, 12, 11, 10}));
    EXPECT_EQ(counts.prizes, (PrizeCounts{1, 1, 1}));
    EXPECT_EQ(counts.best, 13);
    EXPECT_EQ(hitText(counts.hitCounts), "13121110");
    EXPECT_EQ(hitText({9, 0}), " 9 0");
}

TEST(WinCheck, OpenMatchesCountTheHitsStillReachable) {
    const WinCheckCounts counts =
        checkLines(resultsOf("10210210210--"), {lineOf("1021021021011"), lineOf("2221021021022")});
    EXPECT_EQ(counts.resultString, "1021021021055");
    EXPECT_EQ(counts.openCount, 2);
    EXPECT_TRUE(counts.open[11] && counts.open[12] && !counts.open[10]);
    EXPECT_EQ(counts.hitCounts, (std::vector<int>{11, 9}));
    EXPECT_EQ(counts.reachable(0), 13);
    EXPECT_EQ(counts.prizes, (PrizeCounts{1, 0, 1}));
    EXPECT_EQ(counts.best, 0);
    const WinCheckCounts none =
        checkLines(ForecastGrid{}, {lineOf("1111111111111"), lineOf("2222222222222")});
    EXPECT_EQ(none.hitCounts, (std::vector<int>{0, 0}));
    EXPECT_EQ(none.prizes.first, 2) << "with no result entered every line can still win";
}

}  // namespace
}  // namespace vuna
