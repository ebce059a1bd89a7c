#include <gtest/gtest.h>

#include "engine/forecast/ForecastSheet.h"
#include "engine/forecast/MarkCounts.h"

namespace vuna {
namespace {

TEST(ForecastSheet, ALeftPressTogglesAndRemovesEveryFavouriteMark) {
    ForecastSheet sheet;
    sheet.toggleCell(0, 0);
    sheet.toggleCell(0, 1);
    bool row = false;
    sheet.markFavourite(0, 1, row);
    ASSERT_EQ(sheet.priority.count, 1);
    sheet.toggleCell(5, 2);
    EXPECT_TRUE(sheet.grid.marked(5, 2));
    EXPECT_EQ(sheet.favourites, FavouriteMarks{});
    EXPECT_EQ(sheet.priority.count, 0);
    EXPECT_EQ(sheet.priorityColumn, PriorityColumn{});
    sheet.toggleCell(5, 2);
    EXPECT_FALSE(sheet.grid.marked(5, 2));
}

TEST(ForecastSheet, RightPressesOnATripleGiveFavouriteRivalThenNothing) {
    ForecastSheet sheet;
    for (int c = 0; c < 3; ++c)
        sheet.toggleCell(4, c);
    bool row = false;
    EXPECT_EQ(sheet.markFavourite(4, 2, row), RightPressEffect::kMatchMarked);
    EXPECT_TRUE(row);
    EXPECT_EQ(sheet.favourites.at(4, 2), kFavourite);
    EXPECT_EQ(sheet.markFavourite(4, 0, row), RightPressEffect::kMatchMarked);
    EXPECT_EQ(sheet.favourites.at(4, 0), kRival);
    EXPECT_EQ(sheet.markFavourite(4, 1, row), RightPressEffect::kMatchMarked);
    EXPECT_FALSE(row) << "the third cell of a triple is not redrawn";
    EXPECT_EQ(sheet.favourites.at(4, 1), kNoMark);
    EXPECT_EQ(sheet.priority.numberOf(4), 1);
    EXPECT_EQ(sheet.priorityColumn[4], 3) << "the number stays in the cell first pressed";
}

TEST(ForecastSheet, OnlyTheFirstThreeMultipleMatchesGetPriorityNumbers) {
    ForecastSheet sheet;
    for (int m : {1, 3, 7, 9}) {
        sheet.toggleCell(m, 0);
        sheet.toggleCell(m, 1);
    }
    bool row = false;
    for (int m : {7, 1, 9, 3})
        sheet.markFavourite(m, 1, row);
    EXPECT_EQ(sheet.priority.numberOf(7), 1);
    EXPECT_EQ(sheet.priority.numberOf(1), 2);
    EXPECT_EQ(sheet.priority.numberOf(9), 3);
    EXPECT_EQ(sheet.priority.numberOf(3), 0);
    EXPECT_EQ(sheet.priorityColumn[3], 0);
    EXPECT_EQ(sheet.favourites.at(3, 1), kFavourite) << "a fourth match still carries its marks";
    sheet.markFavourite(3, 0, row);
    EXPECT_EQ(sheet.favourites.at(3, 0), kRival);
}

TEST(ForecastSheet, RightPressesOnSinglesChangeNothingAndOnEmptyCellsClearAll) {
    ForecastSheet sheet;
    sheet.toggleCell(0, 0);
    sheet.toggleCell(0, 1);
    sheet.toggleCell(2, 2);
    bool row = false;
    sheet.markFavourite(0, 0, row);
    const ForecastSheet before = sheet;
    EXPECT_EQ(sheet.markFavourite(2, 2, row), RightPressEffect::kNothing);
    EXPECT_EQ(sheet, before);
    EXPECT_EQ(sheet.markFavourite(2, 0, row), RightPressEffect::kClearedFavourites);
    EXPECT_EQ(sheet.favourites, FavouriteMarks{});
    EXPECT_EQ(sheet.priority.count, 0);
    EXPECT_EQ(sheet.grid, before.grid);
}

TEST(ForecastSheet, ResultEntryMovesOrEmptiesTheMatchMark) {
    ForecastSheet sheet;
    sheet.setResult(6, 0);
    sheet.setResult(6, 2);
    EXPECT_FALSE(sheet.grid.marked(6, 0));
    EXPECT_TRUE(sheet.grid.marked(6, 2));
    sheet.setResult(6, 2);
    EXPECT_TRUE(sheet.grid.marked(6, 2));
    sheet.clearResult(6);
    EXPECT_EQ(sheet.grid.markCount(6), 0);
}

TEST(ForecastSheet, HeaderPressesMarkAndClearColumns) {
    ForecastSheet sheet;
    sheet.markColumn(1);
    EXPECT_EQ(markCaption(countMarks(sheet.grid)), "W0,T0(0)");
    sheet.markColumn(0);
    EXPECT_EQ(markCaption(countMarks(sheet.grid)), "W13,T0(26)");
    bool row = false;
    sheet.markFavourite(0, 0, row);
    sheet.markColumn(2);
    EXPECT_EQ(sheet.priority.count, 1) << "a header left press keeps the marks";
    EXPECT_EQ(markCaption(countMarks(sheet.grid)), "W0,T13(39)");
    sheet.clearColumn(2);
    EXPECT_EQ(sheet.priority.count, 0);
    EXPECT_EQ(countMarks(sheet.grid), (MarkCounts{13, 0}));
}

}  // namespace
}  // namespace vuna
