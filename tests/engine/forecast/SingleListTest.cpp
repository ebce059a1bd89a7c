#include <gtest/gtest.h>

#include "engine/forecast/SingleList.h"

namespace vuna {
namespace {

std::vector<SingleLine> sampleLines(int n) {
    std::vector<SingleLine> lines(n);
    for (int k = 0; k < n; ++k) {
        for (int m = 0; m < kMatchCount; ++m)
            lines[k][m] = static_cast<std::uint8_t>((k + m) % 3);
    }
    return lines;
}

TEST(SingleList, CountsAndPagesFollowTheTextLength) {
    struct Case {
        int lines, length, count, pages;
    };
    for (const Case c : {Case{0, 0, 0, 1}, Case{1, 52, 1, 1}, Case{16, 442, 16, 1}, Case{20, 546, 20, 1},
                         Case{21, 572, 21, 2}, Case{1500, 39026, 1500, 75}}) {
        const std::string text = listText(sampleLines(c.lines));
        EXPECT_EQ(static_cast<int>(text.size()), c.length) << c.lines;
        EXPECT_EQ(lineCount(text), c.count) << c.lines;
        EXPECT_EQ(pageCount(text), c.pages) << c.lines;
    }
    // The count does not depend on the last row's CR LF.
    const std::string text = listText(sampleLines(16));
    EXPECT_EQ(lineCount(text.substr(0, text.size() - 2)), 16);
    EXPECT_EQ(countAndPriceText(16), "16通り（1600円）");
}

TEST(SingleList, TheDigitOfLineKForMatchMStandsWhereTheFormatSays) {
    const auto lines = sampleLines(5);
    const std::string text = listText(lines);
    EXPECT_EQ(text.substr(0, 12), " 0 1 2 0 1\r\n");
    for (int k = 1; k <= 5; ++k) {
        for (int m = 0; m < kMatchCount; ++m) {
            EXPECT_EQ(text[m * (2 * 5 + 2) + 2 * k - 1], '0' + lines[k - 1][m]);
        }
    }
    EXPECT_EQ(linesOfText(text), lines);
}

TEST(SingleList, SlotsAndTextConvertBothWays) {
    LineSlots slots;
    const auto lines = sampleLines(30);
    slots.loadFromText(listText(lines), true);
    EXPECT_EQ(slots.usedCount(), 30);
    EXPECT_EQ(slots.line(29), lines[29]);
    EXPECT_EQ(slots.toText(), listText(lines));

    // The short form overwrites only the slots of the lines present.
    slots.loadFromText(listText(sampleLines(2)), false);
    EXPECT_EQ(slots.usedCount(), 30);
    slots.loadFromText(listText(sampleLines(2)), true);
    EXPECT_EQ(slots.usedCount(), 2);
    slots.loadFromText("", true);
    EXPECT_EQ(slots.usedCount(), 0);
    EXPECT_EQ(slots.toText(), "");
}

TEST(SingleList, ADamagedTextNeverReadsPastItsEnd) {
    for (const char* text : {"x", " 1\r\n 2", "abcdefghijklmnopqrstuvwxyz0123456789"}) {
        LineSlots slots;
        slots.loadFromText(text, true);
        EXPECT_LE(slots.usedCount(), 1);
    }
}

}  // namespace
}  // namespace vuna
