#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/files/TextFile.h"
#include "engine/results/ClubSummary.h"
#include "engine/results/FloatText.h"
#include "engine/results/MatchSearch.h"
#include "engine/results/MatchSummary.h"
#include "engine/results/PrizeTable.h"
#include "engine/results/Ranking.h"
#include "engine/text/NumberForm.h"
#include "support/ResultsFixture.h"
#include "support/TempFolder.h"
#include "surface/FakePlatform.h"
#include "surface/MemoryControls.h"
#include "surface/RasterSurface.h"
#include "vunac/AnalysisContext.h"
#include "vunac/AnalysisWindow.h"
#include "vunac/MatchList.h"
#include "vunac/PredictionScreen.h"
#include "vunac/RankingScreen.h"

namespace vunac {
namespace {

using vuna::paletteColour;
using vuna::RasterSurface;

class AnalysisWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        history = vuna::test::sampleHistory(60);
        folder.write("vuna.dat", vuna::test::resultsFileText(history));
        vuna::MatchCard card;
        for (int i = 0; i < 3; ++i) {
            vuna::CardEntry& e = card.mutableEntry(i);
            e.draw = 61 + i;
            e.label = " 第" + std::to_string(i + 1) + "節 ";
            for (int m = 0; m < vuna::kMatchCount; ++m) {
                e.home[m] = static_cast<std::uint8_t>(m + 1);
                e.away[m] = static_cast<std::uint8_t>(m + 14);
            }
        }
        folder.write("siai.txt", vuna::test::matchCardText(card));
    }

    void open(const std::string& appDir) {
        parts.pictures = {{ControlId::P1, &p1}, {ControlId::P2, &p2}};
        parts.controls = {{ControlId::C1, &c1}};
        parts.platform = &platform;
        parts.place = [this](ControlId id, int left, int top, int width, int height) {
            placed.emplace_back(id, left, top, width, height);
        };
        window = std::make_unique<AnalysisWindow>(parts);
        window->start(appDir);
    }

    void press(int x, int y, int button = kLeftButton) { window->mouseDown(ControlId::P1, button, x, y); }
    void pressCanvas(int x, int y) { window->mouseDown(ControlId::P2, kLeftButton, x, y); }
    void start() { window->click(ControlId::C1); }
    std::string p1Text(int x, int y) const {
        const auto* t = p1.textAt(x, y);
        return t ? t->text : "";
    }
    std::string p2Text(int x, int y) const {
        const auto* t = p2.textAt(x, y);
        return t ? t->text : "";
    }
    std::size_t soundCount() const { return platform.sounds().size(); }
    std::string lastSound() const { return platform.sounds().empty() ? "" : platform.sounds().back().path; }

    vuna::DrawHistory history;
    vuna::test::TempFolder folder;
    RasterSurface p1{201, 665, vuna::Rgb{128, 255, 255}};
    RasterSurface p2{kCanvasMaxWidth, 665, vuna::Rgb{192, 255, 192}};
    vuna::MemoryControl c1{"分析開始"};
    vuna::FakePlatform platform;
    WindowParts parts;
    std::vector<std::tuple<ControlId, int, int, int, int>> placed;
    std::unique_ptr<AnalysisWindow> window;
};

TEST_F(AnalysisWindowTest, StartsOnTheMenuAndIgnoresPressesOutsideItsRegions) {
    open(folder.path());
    EXPECT_EQ(p1Text(10, 220), "●第1回～第60回の");
    EXPECT_EQ(p1Text(22, 52), "個別チーム情報");
    EXPECT_FALSE(c1.visible());
    EXPECT_EQ(lastSound(), vuna::joinPath(folder.path(), "S1.WAV"));
    const std::size_t sounds = soundCount();
    press(18, 30);  // on the button's edge: open intervals
    press(100, 200);
    EXPECT_EQ(soundCount(), sounds);
    EXPECT_EQ(window->context().screen, ScreenState::kMenu);

    vuna::test::TempFolder empty;
    open(empty.path());
    EXPECT_EQ(p1Text(10, 220), "●第1回～第0回の");
    press(50, 30);
    start();
    EXPECT_TRUE(p2.texts().empty() || p2Text(525, 0) == "1/0");
    window->exit();
    EXPECT_FALSE(platform.sounds().back().asynchronous);
}

TEST_F(AnalysisWindowTest, OverallAnalysisListsEveryMatchInPages) {
    open(folder.path());
    press(50, 30);
    EXPECT_EQ(window->context().screen, ScreenState::kOverall);
    EXPECT_TRUE(c1.visible());
    EXPECT_EQ(p1Text(54, 14), "<全体分析> ");
    start();
    EXPECT_EQ(p1Text(110, 72), "780件");
    EXPECT_EQ(p2Text(525, 0), "1/15");
    EXPECT_EQ(p2Text(6, 22), " 1 ");
    EXPECT_EQ(p2Text(53, 22), vuna::TeamTable::name(history.record(1).home[0]));
    // Bands by draw: the first draw's rows are white, the second draw's are not.
    EXPECT_EQ(p2.pixel(600, 22), paletteColour(15));
    EXPECT_EQ(p2.pixel(600, 22 + 12 * 13), paletteColour(10));
    // The summary line.
    const auto s = vuna::summariseMatches(history, vuna::selectMatches(history, {}), 1, 60);
    EXPECT_EQ(p2Text(2, 647), std::to_string(s.homeWins) + "勝" + std::to_string(s.draws) + "分" +
                                  std::to_string(s.awayWins) + "敗");
    EXPECT_EQ(p2.pixel(5, 650), paletteColour(12));

    pressCanvas(460, 10);
    EXPECT_EQ(p2Text(525, 0), "2/15");
    EXPECT_EQ(p2Text(2, 22), " 53 ");
    EXPECT_EQ(p2Text(31, 22), " 5 ");
    pressCanvas(500, 10);
    pressCanvas(500, 10);  // already on page 1: nothing
    EXPECT_EQ(p2Text(525, 0), "1/15");

    // Any background other than 0: that colour, and no bands.
    press(100, 444);
    EXPECT_EQ(window->context().listBackground, 1);
    EXPECT_EQ(p1Text(105, 437), "背景色");
    start();
    EXPECT_EQ(p2.pixel(600, 22), paletteColour(1));
    EXPECT_EQ(p2.pixel(600, 22 + 12 * 13), paletteColour(1));
}

TEST_F(AnalysisWindowTest, APageBreakInsideADrawRepeatsThePrizeText) {
    open(folder.path());
    press(50, 30);
    // The first result switch whose list breaks page 1 inside a draw.
    vuna::SelectionMarks marks;
    int breakDraw = 0, breakMatch = 0;
    for (int sw : {vuna::kHomeWinSwitch, vuna::kDrawSwitch, vuna::kAwayWinSwitch}) {
        vuna::AnalysisConditions c;
        c.on[sw] = true;
        marks = vuna::selectMatches(history, c);
        int seen = 0;
        for (int d = 1; d <= 60 && seen < 53; ++d) {
            for (int m = 0; m < vuna::kMatchCount && seen < 53; ++m) {
                if (marks.marked(d, m) && ++seen == 53)
                    breakDraw = d, breakMatch = m;
            }
        }
        if (seen == 53 && breakMatch > 0 && marks.count(breakDraw, breakDraw) > 1) {
            press(40, 32 + 20 * sw);  // that switch on
            break;
        }
        breakMatch = 0;
    }
    ASSERT_GT(breakMatch, 0) << "the fixture must break inside a draw";
    start();
    EXPECT_EQ(p1Text(110, 72), std::to_string(marks.count(1, 60)) + "件");
    pressCanvas(460, 10);
    EXPECT_EQ(p2Text(breakDraw < 10 ? 31 : 27, 22), " " + std::to_string(breakDraw) + " ");
    const auto& prize = history.record(breakDraw).prize;
    const std::string prizeText =
        "①" + std::to_string(prize[0]) + "②" + std::to_string(prize[1]) + "③" + std::to_string(prize[2]);
    const auto* shown =
        p2.texts().end() != std::find_if(p2.texts().begin(), p2.texts().end(),
                                         [&](const auto& t) { return t.y == 22 && t.text == prizeText; })
            ? &prizeText
            : nullptr;
    EXPECT_NE(shown, nullptr);
}

TEST_F(AnalysisWindowTest, DrawRangeAndValueSteps) {
    open(folder.path());
    press(50, 30);
    press(40, 330);                // "回数" on
    press(90, 330, kRightButton);  // from 1 -> 11
    press(108, 330);               // from 11 -> 10
    for (int i = 0; i < 4; ++i)
        press(178, 330, kRightButton);  // to 60 -> 20
    EXPECT_EQ(window->context().conditions.rangeFrom, 10);
    EXPECT_EQ(window->context().conditions.rangeTo, 20);
    const std::size_t sounds = soundCount();
    press(108, 330, kRightButton);  // from 0 would be below the first draw: refused, silently
    EXPECT_EQ(soundCount(), sounds);
    for (int i = 0; i < 4; ++i)
        press(160, 330, kRightButton);  // to 60
    press(160, 330);                    // 61 would pass the last draw: refused
    EXPECT_EQ(window->context().conditions.rangeTo, 60);
    for (int i = 0; i < 4; ++i)
        press(178, 330, kRightButton);
    EXPECT_EQ(soundCount(), sounds + 8);
    EXPECT_EQ(window->context().conditions.rangeTo, 20);
    start();
    EXPECT_EQ(p1Text(110, 72), "143件");
    EXPECT_EQ(p2Text(27, 22), " 10 ");

    // Home goals: 95 stays on a right press (105 > 100) and becomes 96 on a left one.
    for (int i = 0; i < 9; ++i)
        press(120, 130, kRightButton);
    for (int i = 0; i < 5; ++i)
        press(120, 130);
    EXPECT_EQ(window->context().conditions.homeGoals, 95);
    press(120, 130, kRightButton);
    EXPECT_EQ(window->context().conditions.homeGoals, 95);
    press(120, 130);
    EXPECT_EQ(window->context().conditions.homeGoals, 96);
    EXPECT_EQ(p1Text(102, 126), " 96 ");
    press(160, 130);  // the right half lowers
    EXPECT_EQ(window->context().conditions.homeGoals, 95);
    // Operators cycle > >= = < >.
    press(90, 170);
    EXPECT_EQ(window->context().conditions.op[2], vuna::CompareOp::kGreaterEqual);
    EXPECT_EQ(p1Text(81, 166), ">=");
    // "回数" off again: the list starts at draw 1.
    press(40, 330);
    start();
    EXPECT_EQ(p2Text(31, 22), " 1 ");
}

TEST_F(AnalysisWindowTest, NoDisplayItemLeavesTheCanvasClear) {
    open(folder.path());
    press(50, 30);
    for (int y : {380, 400, 420, 440, 460, 480})
        press(40, y);
    const std::size_t sounds = soundCount();
    start();
    EXPECT_TRUE(p2.texts().empty());
    EXPECT_EQ(soundCount(), sounds);
}

TEST_F(AnalysisWindowTest, ResultHighlightsOnTheList) {
    open(folder.path());
    press(50, 30);
    start();
    // Row k of draw 1: home win lights the home cell grey, a draw both cells cyan.
    for (int m = 0; m < 4; ++m) {
        const int result = history.record(1).result[m];
        const int y = 21 + 12 * m + 5;
        const vuna::Rgb home = p2.pixel(60, y), away = p2.pixel(100, y);
        if (result == 1) {
            EXPECT_EQ(home, paletteColour(7));
            EXPECT_NE(away, paletteColour(7));
        } else if (result == 2) {
            EXPECT_EQ(away, paletteColour(7));
        } else if (result == 0) {
            EXPECT_EQ(home, paletteColour(11));
            EXPECT_EQ(away, paletteColour(11));
        }
    }
}

TEST_F(AnalysisWindowTest, TeamInformationFromTheClubsSide) {
    open(folder.path());
    press(50, 60);
    EXPECT_EQ(window->context().screen, ScreenState::kTeam);
    std::size_t sounds = soundCount();
    start();
    EXPECT_TRUE(p2.texts().empty());
    EXPECT_EQ(soundCount(), sounds);
    press(100, 287);  // right of the 28th club: nothing
    EXPECT_EQ(window->context().selectedClub, AnalysisContext::kNoClub);
    press(80, 110);  // club index 1 (code 2)
    EXPECT_EQ(window->context().selectedClub, 1);
    EXPECT_EQ(p1.pixel(80, 110), paletteColour(12));
    start();
    const auto marks = vuna::selectClubMatches(history, 2);
    EXPECT_EQ(p1Text(110, 72), std::to_string(marks.count(1, 60)) + "件");
    const vuna::ClubSummary s = vuna::summariseClub(history, marks, 2, 1, 60);
    EXPECT_EQ(p1Text(15, 515), "勝率＝ " + vuna::firstFour(double(s.wins) / s.count * 100) + "%");
    EXPECT_EQ(p1.pixel(100, 560), paletteColour(13));
    const std::string symbol = p2Text(34, 23);
    EXPECT_TRUE(symbol == "○" || symbol == "●" || symbol == "△" || symbol == "□") << symbol;

    press(40, 400);  // "勝敗" on turns "選択チーム" off
    EXPECT_TRUE(window->context().displayItems[kResultItem]);
    EXPECT_FALSE(window->context().displayItems[kClubItem]);
    start();
    EXPECT_EQ(p1.pixel(100, 560), vuna::Rgb(128, 255, 255));  // club box wiped
    EXPECT_EQ(p2Text(2, 647).find("勝") != std::string::npos, true);
    press(120, 400);  // "選択チーム" on turns "勝敗" off
    EXPECT_FALSE(window->context().displayItems[kResultItem]);
    EXPECT_TRUE(window->context().displayItems[kClubItem]);

    // A club without matches lists nothing and leaves no other club's figures in the box.
    start();
    EXPECT_EQ(p1.pixel(100, 560), paletteColour(13));
    press(30, 287);  // club index 27 (code 28), absent from the sample
    start();
    EXPECT_EQ(p1Text(110, 72), "0件");
    EXPECT_EQ(p1.pixel(100, 560), vuna::Rgb(128, 255, 255));
    EXPECT_EQ(p1Text(15, 515), "");
}

TEST_F(AnalysisWindowTest, RankingSortsColumnsAndFollowsClubColours) {
    open(folder.path());
    press(50, 90);
    EXPECT_EQ(window->context().screen, ScreenState::kRanking);
    EXPECT_EQ(placed.back(), std::make_tuple(ControlId::P2, 126, 8, 750, 665));
    EXPECT_EQ(std::get<3>(placed[placed.size() - 2]), 111);
    press(30, 110);  // club index 0 to colour 11
    EXPECT_EQ(window->ranking().clubColour(0), 11);
    EXPECT_TRUE(p2.texts().empty());  // the table waits for "分析開始"
    start();
    const vuna::TeamStatsTable stats = vuna::computeTeamStatsTable(history);
    for (int column = 0; column < vuna::kTeamStatCount; ++column) {
        const auto ranked = vuna::rankedColumn(stats, column);
        for (int i = 0; i < 28; ++i) {
            ASSERT_EQ(p2Text(80 * column + 29, 22 + 12 * i), vuna::TeamTable::name(ranked.club[i] + 1));
            const vuna::Rgb expected = paletteColour(ranked.club[i] == 0 ? 11 : 10);
            ASSERT_EQ(p2.pixel(80 * column + 28, 21 + 12 * i), expected);
        }
    }
    press(50, 460);  // sorting off
    start();
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(p2Text(80 * 4 + 29, 22 + 12 * i), vuna::TeamTable::name(i + 1));
    press(50, 400);  // every colour back to 10
    EXPECT_EQ(window->ranking().clubColour(0), 10);
    press(20, 20);  // "戻る"
    EXPECT_EQ(window->context().screen, ScreenState::kMenu);
    EXPECT_EQ(placed.back(), std::make_tuple(ControlId::P2, 216, 8, 657, 665));
    EXPECT_EQ(std::get<3>(placed[placed.size() - 2]), 201);
}

TEST_F(AnalysisWindowTest, PredictionShowsTheRulesForTheChosenDraw) {
    open(folder.path());
    press(50, 120);
    EXPECT_EQ(window->context().screen, ScreenState::kPrediction);
    EXPECT_FALSE(c1.visible());
    EXPECT_EQ(p1Text(24, 100), "第61回    第1節");
    const std::size_t sounds = soundCount();
    press(50, 170);  // below the third box
    EXPECT_EQ(soundCount(), sounds);
    EXPECT_EQ(window->prediction().selectedSlot(), -1);
    press(50, 130);
    EXPECT_EQ(window->prediction().selectedSlot(), 1);
    EXPECT_EQ(p1.pixel(50, 130), paletteColour(12));
    EXPECT_EQ(p2Text(28, 20), "第62回: 第2節 ");
    EXPECT_EQ(p2Text(24, 32), vuna::TeamTable::name(1));
    const vuna::TeamStatsTable stats = vuna::computeTeamStatsTable(history);
    const auto rules =
        vuna::predictionRules(&stats[0], &stats[13], vuna::lastFive(history, 1), vuna::lastFive(history, 14));
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(p2Text(120 + 12 * k, 214), vuna::numberPrintForm(rules[k])) << k;
    EXPECT_EQ(p2Text(118, 32), vuna::firstFour(*stats[0].values[vuna::kWinRate] * 100.0));
}

TEST_F(AnalysisWindowTest, PrizeTableRowsBandsAndAverages) {
    open(folder.path());
    press(50, 150);
    EXPECT_EQ(window->context().screen, ScreenState::kPrizes);
    EXPECT_FALSE(c1.visible());
    for (int r : {1, 7, 30}) {
        const vuna::PrizeRow row = vuna::prizeRow(history, r);
        EXPECT_EQ(p2.pixel(150, 21 + 12 * r + 5), paletteColour(vuna::prizeBandColour(row.band))) << r;
        EXPECT_EQ(p2Text(32, 22 + 12 * r), vuna::firstFour(row.average) + "%");
        const int x = vuna::prizeAlignedX(86, row.prize[0], vuna::prizePowers(0));
        EXPECT_EQ(p2Text(x, 22 + 12 * r), vuna::numberPrintForm(row.prize[0]));
    }
    const vuna::PrizeTotals totals = vuna::prizeTotals(history);
    EXPECT_EQ(p2Text(32, 34 + 12 * 60), vuna::firstFour(*totals.averageRate) + "%");
    EXPECT_EQ(p2Text(352, 70), "<投票率平均>");
    EXPECT_EQ(p2.pixel(350, 82), paletteColour(12));
    EXPECT_EQ(p2.pixel(350, 130), paletteColour(7));
    press(100, 300);  // nothing else reacts on this screen
    EXPECT_EQ(window->context().screen, ScreenState::kPrizes);
}

// Vote rates as large as a float holds, the largest prizes and scores: no screen shows an infinite, NaN
// or negative figure.
TEST_F(AnalysisWindowTest, ExtremeValuesShowOnlyFiniteFigures) {
    vuna::DrawHistory h;
    h.setRange(1, 2);
    for (int d = 1; d <= 2; ++d) {
        vuna::DrawRecord& r = h.mutableRecord(d);
        r.prize = {2147483647, 2147483647, 2147483647};
        for (int m = 0; m < vuna::kMatchCount; ++m) {
            r.home[m] = static_cast<std::uint8_t>(m + 1);
            r.away[m] = static_cast<std::uint8_t>(m + 14);
            r.result[m] = static_cast<std::uint8_t>(m % 3);
            r.homeGoals[m] = r.awayGoals[m] = 32767;
            for (auto& rates : r.voteRate)
                rates[m] = 3.4e38f;
        }
    }
    folder.write("vuna.dat", vuna::test::resultsFileText(h));
    open(folder.path());
    const auto expectFinite = [this](const char* screen, ScreenState state) {
        EXPECT_EQ(window->context().screen, state) << screen;
        EXPECT_FALSE(p2.texts().empty()) << screen;
        for (const RasterSurface* s : {&p1, &p2}) {
            for (const vuna::PrintedText& t : s->texts()) {
                EXPECT_EQ(t.text.find("inf"), std::string::npos) << screen << ": " << t.text;
                EXPECT_EQ(t.text.find("nan"), std::string::npos) << screen << ": " << t.text;
                EXPECT_NE(t.text.rfind("-", 0) == 0 && t.text.size() > 1 && t.text[1] != ' ', true)
                    << screen << ": " << t.text;
            }
        }
    };
    press(50, 30);
    start();
    expectFinite("overall", ScreenState::kOverall);
    press(20, 20);
    press(50, 60);
    press(80, 110);
    start();
    expectFinite("team", ScreenState::kTeam);
    press(20, 20);
    press(50, 90);
    start();
    expectFinite("ranking", ScreenState::kRanking);
    press(20, 20);
    press(50, 120);
    expectFinite("prediction", ScreenState::kPrediction);
    press(20, 20);
    press(50, 150);
    expectFinite("prizes", ScreenState::kPrizes);
}

}  // namespace
}  // namespace vunac
