#include <gtest/gtest.h>

#include "engine/files/CardText.h"
#include "engine/text/Cp932.h"

namespace vuna {
namespace {

TEST(CardText, ClubsArePaddedToNineDisplayCellsAndKashiwaToTen) {
    EXPECT_EQ(cardForm(1), "柏        ");
    EXPECT_EQ(cardForm(2), "浦和     ");
    EXPECT_EQ(cardForm(15), "名古屋   ");
    EXPECT_EQ(cardForm(11), "東京Ｖ   ");
    EXPECT_EQ(cardForm(0), "         ") << "a code that names no club";
    EXPECT_EQ(cardForm(29), "         ");
    CardEntry entry;
    entry.home.fill(4);
    entry.away.fill(5);
    entry.home[0] = 1;
    entry.away[0] = 2;
    const std::string text = cardText(entry);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "柏        浦和     ");
    EXPECT_EQ(utf8ToCp932("柏        浦和     ").size(), 19u);
    const std::size_t second = text.find("\r\n") + 2;
    EXPECT_EQ(text.substr(second, text.find("\r\n", second) - second), "鹿島     札幌     ");
}

TEST(CardText, DrawLabelKeepsThreeCharacters) {
    EXPECT_EQ(drawLabelText(5), "5回");
    EXPECT_EQ(drawLabelText(45), "45回");
    EXPECT_EQ(drawLabelText(123), "123");
}

TEST(CardText, ComingDrawsListEveryEntryUpToTheEnd) {
    MatchCard card;
    for (int i = 0; i < 3; ++i) {
        card.mutableEntry(i).draw = 120 + i;
        card.mutableEntry(i).label = i == 0 ? "土曜" : "日曜";
    }
    const ComingDraws draws = comingDraws(card);
    EXPECT_EQ(draws.count, 3);
    EXPECT_EQ(draws.firstDraw, 120);
    EXPECT_EQ(draws.text, "第120回：土曜\r\n第121回：日曜\r\n第122回：日曜\r\n");

    const ComingDraws none = comingDraws(MatchCard::load("/nonexistent/siai.txt"));
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.text, "");
}

}  // namespace
}  // namespace vuna
