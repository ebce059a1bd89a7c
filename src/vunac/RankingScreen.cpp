#include "vunac/RankingScreen.h"

#include <array>

#include "engine/results/FloatText.h"
#include "engine/results/Ranking.h"

namespace vunac {
namespace {

// The header's labels by column. The layout spaced them out in one string with blanks measured in
// "ＭＳ Ｐゴシック"; each is placed over its column (x 80c + 27 to 80c + 104) instead, so that no other font
// moves them.
constexpr std::array<std::string_view, vuna::kTeamStatCount> kHeaderLabels = {
    "勝率",     "ホーム勝率", "アウェー勝率", "引分率",   "得点平均",
    "失点平均", "投票率(H)",  "投票率(D)",    "投票率(A)"};
constexpr int kHeaderY = 9;

// Rates (columns 0-3) show as percentages; goal averages (4-5) and vote shares (6-8) as they are.
bool isRate(int column) {
    return column <= vuna::kDrawRate;
}

std::string valueText(int column, std::optional<float> value) {
    if (!value)
        return "-";
    return vuna::firstFour(isRate(column) ? static_cast<double>(*value) * 100.0
                                          : static_cast<double>(*value));
}

// The x of a value: narrow values stand 7 pixels further right.
int valueX(int column, std::optional<float> value, bool average) {
    const int left = 80 * column + 70;
    if (!value)
        return left + 7;
    if (column <= vuna::kGoalsAgainst) {
        if (!average && !isRate(column))
            return 80 * column + 71;
        return *value < 0.1f ? left + 7 : left;
    }
    return *value < 10.0f ? left + 7 : left;
}

}  // namespace

void RankingScreen::enter() {
    AnalysisContext& c = m_context;
    c.screen = ScreenState::kRanking;
    c.listBackground = 10;
    m_menu.drawScreenFrame();
    c.p1.setFontSize(9);
    textAt(c.p1, 2, 37, "<チーム順位分析> ");
    c.showStartButton(23, 70);
    if (c.place) {
        const ControlSpec& p1 = controlSpec(ControlId::P1);
        const ControlSpec& p2 = controlSpec(ControlId::P2);
        c.place(ControlId::P1, p1.left, p1.top, 111, p1.height);
        c.place(ControlId::P2, 126, p2.top, kCanvasMaxWidth, p2.height);
    }
    m_sort = true;
    m_colours.fill(10);
    drawMenu();
}

void RankingScreen::drawMenu() {
    vuna::Surface& p1 = m_context.p1;
    for (int i = 0; i < vuna::TeamTable::kClubCount; ++i) {
        const int x = i % 2 ? 54 : 6, y = 97 + 20 * (i / 2);
        drawButton(p1, x, y, 48, 20, m_colours[static_cast<std::size_t>(i)]);
        textAt(p1, x + 7, y + 5, vuna::TeamTable::menuForm(i));
    }
    drawButton(p1, 6, 390, 96, 20, 10);
    textAt(p1, 18, 395, "色のｵｰﾙｸﾘｱ");
    drawButton(p1, 6, 430, 96, 20, m_sort ? 12 : 10);
    textAt(p1, 18, 435, "ソートする");
    drawButton(p1, 6, 450, 96, 20, m_sort ? 10 : 12);
    textAt(p1, 18, 455, "ソートしない");
    textAt(p1, 1, 490, drawRangeText(m_context.history.last(), "回"));
    textAt(p1, 1, 505, "　のデータを使用。");
}

void RankingScreen::pressMenu(int, int x, int y) {
    if (within(x, 6, 102) && within(y, 390, 410)) {
        m_colours.fill(10);
    } else if (within(x, 6, 102) && within(y, 430, 450)) {
        m_sort = true;
    } else if (within(x, 6, 102) && within(y, 450, 470)) {
        m_sort = false;
    } else if (x >= 7 && x <= 101 && y >= 98 && y <= 376) {
        int& c = m_colours[static_cast<std::size_t>((x - 6) / 48 + ((y - 97) / 20) * 2)];
        c = c == 15 ? 1 : c + 1;
    } else {
        return;
    }
    m_context.sound(2);
    drawMenu();
}

void RankingScreen::run() {
    m_context.sound(1);
    drawTable();
}

void RankingScreen::drawTable() {
    vuna::Surface& p2 = m_context.p2;
    p2.setFontSize(8);
    p2.fillBox(0, 0, 750, 19, colour(13));
    p2.fillBox(0, 20, 750, 644, colour(10));
    p2.fillBox(0, 20, 25, 644, colour(11));
    p2.box(25, 20, 26, 644, colour(9));
    for (int i = 1; i <= 10; ++i) {
        p2.box(80 * i + 25, 20, 80 * i + 26, 644, colour(9));
        p2.line(80 * i - 15, 20, 80 * i - 15, 644, colour(6));
    }
    for (int i = 1; i <= 52; ++i)
        p2.lineBy(0, 20 + 12 * i, 750, 0, colour(6));
    p2.box(0, 19, 750, 20, colour(0));
    for (int column = 0; column < vuna::kTeamStatCount; ++column)
        textCentred(p2, 80 * column + 27, 80 * column + 104, kHeaderY, kHeaderLabels[column]);

    const vuna::TeamStatsTable stats = vuna::computeTeamStatsTable(m_context.history);
    for (int n = 1; n <= vuna::TeamTable::kClubCount; ++n) {
        p2.setPoint(n < 10 ? 6 : 2, 10 + 12 * n, colour(11));
        p2.printNumber(n);
    }
    for (int column = 0; column < vuna::kTeamStatCount; ++column) {
        const vuna::RankingColumn ranked =
            m_sort ? vuna::rankedColumn(stats, column) : vuna::clubOrderColumn(stats, column);
        for (int i = 0; i < vuna::TeamTable::kClubCount; ++i) {
            const int club = ranked.club[static_cast<std::size_t>(i)];
            const auto value = ranked.value[static_cast<std::size_t>(i)];
            const int y = 21 + 12 * i;
            const vuna::Rgb fill = colour(m_colours[static_cast<std::size_t>(club)]);
            p2.fillBoxBy(80 * column + 27, y, 37, 10, fill);
            p2.fillBoxBy(80 * column + 66, y, 38, 10, fill);
            textAt(p2, 80 * column + 29, y + 1, vuna::TeamTable::name(club + 1));
            textAt(p2, valueX(column, value, false), y + 1, valueText(column, value));
        }
        const auto average = vuna::columnAverage(ranked);
        textAt(p2, valueX(column, average, true), 370, valueText(column, average));
    }
    textAt(p2, 29, 370, "平均");
}

}  // namespace vunac
