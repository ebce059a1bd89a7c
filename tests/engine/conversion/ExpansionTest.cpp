#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "RandomSheets.h"
#include "engine/conversion/Expansion.h"
#include "reference/ConversionReference.h"

namespace vuna {
namespace {

ForecastSheet sheetOf(const char* groups[13]) {
    ForecastSheet sheet;
    for (int m = 0; m < kMatchCount; ++m) {
        for (const char* c = groups[m]; *c; ++c)
            sheet.grid.set(m, columnOfDigit(*c - '0'), true);
    }
    return sheet;
}

TEST(Expansion, PriorityMatchesLeadInTheirOrderThenSinglesDoublesTriples) {
    const char* groups[13] = {"102", "10", "1", "102", "0", "10", "2", "1", "02", "12", "1", "1", "1"};
    ForecastSheet sheet = sheetOf(groups);
    for (int match : {10, 6, 2}) {
        sheet.priority.add(match - 1);
        sheet.priorityColumn[match - 1] = 1;
    }
    const auto order = Expansion::matchOrder(sheet);
    EXPECT_EQ(order[0], 9);
    EXPECT_EQ(order[1], 5);
    EXPECT_EQ(order[2], 1);
    // The rest: singles, then doubles, then triples.
    int lastKind = 1;
    for (int p = 3; p < kMatchCount; ++p) {
        const int kind = sheet.grid.markCount(order[p]);
        EXPECT_GE(kind, lastKind) << "position " << p;
        lastKind = kind;
    }
}

TEST(Expansion, APriorityMatchPressedOnTheAwayColumnRunsAwayFirst) {
    const char* groups[13] = {"1", "102", "102", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"};
    struct Case {
        int column;  // first right press
        std::vector<int> digits;
    };
    for (const Case& c : {Case{2, {2, 0, 1}}, Case{1, {1, 0, 2}}, Case{0, {1, 0, 2}}}) {
        ForecastSheet sheet = sheetOf(groups);
        sheet.priority.add(2);
        sheet.priorityColumn[2] = static_cast<std::uint8_t>(c.column + 1);
        const Expansion expansion(sheet);
        ASSERT_EQ(expansion.size(), 9);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(singleLineOf(expansion.line(3 * k))[2], c.digits[k]) << "column " << c.column;
            EXPECT_EQ(singleLineOf(expansion.line(k))[1], outcomeDigit(k))
                << "the other triple keeps 1, 0, 2";
        }
    }
}

TEST(Expansion, MatchesTheLiteralEnumerationAndFindsExactlyTheNearLines) {
    std::mt19937 random(7);
    std::vector<Neighbour> near;
    for (int round = 0; round < 60; ++round) {
        const ForecastSheet sheet = testing::randomSheet(random, 600, true);
        const Expansion expansion(sheet);
        ASSERT_EQ(expansion.lines(), reference::expandSheet(sheet));
        // Any line, also outside the grid: its neighbours are exactly the expanded lines within the radius.
        LineCode probe = 0;
        for (int m = 0; m < kMatchCount; ++m)
            probe = withCodeDigit(probe, m, 1 + static_cast<int>(random() % 3));
        if (round % 2 == 0)
            probe = expansion.line(static_cast<int>(random() % expansion.size()));
        for (int radius = 0; radius <= 4; ++radius) {
            near.clear();
            expansion.neighbours(probe, radius, near);
            std::vector<int> found(expansion.size(), -1);
            for (const Neighbour& n : near) {
                ASSERT_EQ(found[n.index], -1) << "index listed twice";
                found[n.index] = n.distance;
            }
            for (int j = 0; j < expansion.size(); ++j) {
                const int d = lineDistance(probe, expansion.line(j));
                ASSERT_EQ(found[j], d <= radius ? d : -1) << "line " << j << " radius " << radius;
            }
        }
        EXPECT_EQ(expansion.indexOf(expansion.line(expansion.size() - 1)), expansion.size() - 1);
    }
}

TEST(Expansion, TheBallOfAnIndexHoldsTheSameLinesAsTheBallOfItsCode) {
    std::mt19937 random(19);
    std::vector<Neighbour> near;
    std::vector<int> ball;
    for (int round = 0; round < 40; ++round) {
        const ForecastSheet sheet = testing::randomSheet(random, 2000, true);
        const Expansion expansion(sheet);
        for (int index : {0, expansion.size() - 1, static_cast<int>(random() % expansion.size())}) {
            for (int radius = 0; radius <= 4; ++radius) {
                near.clear();
                expansion.neighbours(expansion.line(index), radius, near);
                std::vector<int> expected;
                for (const Neighbour& n : near)
                    expected.push_back(n.index);
                std::sort(expected.begin(), expected.end());
                near.clear();
                expansion.neighboursOf(index, radius, near);
                std::vector<int> found;
                for (const Neighbour& n : near) {
                    found.push_back(n.index);
                    EXPECT_EQ(n.distance, lineDistance(expansion.line(index), expansion.line(n.index)));
                }
                std::sort(found.begin(), found.end());
                EXPECT_EQ(found, expected) << "round " << round << " radius " << radius;
                ball.clear();
                expansion.ballOf(index, radius, ball);
                ASSERT_EQ(ball.front(), index);
                for (std::size_t k = 1; radius <= 2 && k < ball.size(); ++k) {
                    EXPECT_LE(lineDistance(expansion.line(index), expansion.line(ball[k - 1])),
                              lineDistance(expansion.line(index), expansion.line(ball[k])))
                        << "up to radius 2 the ball comes by distance";
                }
                std::sort(ball.begin(), ball.end());
                EXPECT_EQ(ball, expected) << "round " << round << " radius " << radius;
                ball.clear();
                expansion.laterInBall(index, radius, ball);
                std::sort(ball.begin(), ball.end());
                expected.erase(expected.begin(), std::upper_bound(expected.begin(), expected.end(), index));
                EXPECT_EQ(ball, expected) << "round " << round << " radius " << radius << " later lines";
            }
        }
    }
}

}  // namespace
}  // namespace vuna
