#include "vunac/PredictionScreen.h"

#include <string>

#include "engine/results/FloatText.h"
#include "engine/results/TeamTable.h"

namespace vunac {
namespace {

constexpr std::array<int, 15> kGridX = {112, 146, 180, 214, 248, 284, 320, 358,
                                        395, 429, 463, 497, 531, 584, 637};
constexpr std::string_view kHeader =
    "勝率"
    "　　　ホーム勝率"
    "　アウェー勝率"
    "　　　引分率"
    "　　　得点平均"
    "　　　失点平均"
    "　　　　最近五試合";
constexpr std::array<std::string_view, 10> kRuleNumbers = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
// By the last-five entry 1 win, 2 draw, 3 loss, 4 other; 0 (no match) shows nothing.
constexpr std::array<std::string_view, 4> kFormSymbols = {"○", "△", "●", "□"};

// The statistics of the information table: which, whether shown as a percentage, and the x of H and A.
struct InfoColumn {
    int stat;
    bool percent;
    int homeX, awayX;
};
constexpr std::array<InfoColumn, 6> kInfoColumns = {{
    {vuna::kWinRate, true, 118, 152},
    {vuna::kHomeWinRate, true, 186, 220},
    {vuna::kAwayWinRate, true, 254, 288},
    {vuna::kDrawRate, true, 325, 362},
    {vuna::kGoalsFor, false, 401, 435},
    {vuna::kGoalsAgainst, false, 469, 503},
}};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void PredictionScreen::enter() {
    AnalysisContext& c = m_context;
    c.screen = ScreenState::kPrediction;
    c.listBackground = 10;
    m_menu.drawScreenFrame();
    textAt(c.p1, 54, 12, "<　予想　 > ");
    c.c1.setVisible(false);
    m_selected = -1;
    drawCardList(true);
    textAt(c.p1, 10, 50, drawRangeText(c.history.last(), "回の"));
    textAt(c.p1, 10, 65, "　データを使用しています。");
    m_stats = vuna::computeTeamStatsTable(c.history);
    for (int code = 0; code <= vuna::TeamTable::kClubCount; ++code) {
        m_lastFive[static_cast<std::size_t>(code)] = vuna::lastFive(c.history, code);
    }
}

void PredictionScreen::drawCardList(bool withLabels) {
    vuna::Surface& p1 = m_context.p1;
    for (int i = 0; i < kListedSlots; ++i) {
        const vuna::CardEntry& entry = m_context.card.entry(i);
        if (entry.draw == 0)
            break;
        drawButton(p1, 16, 97 + 20 * i, 68, 20, i == m_selected ? 12 : 10);
        std::string text = "第" + std::to_string(entry.draw) + "回";
        if (withLabels)
            text += "    " + trimmed(entry.label);
        textAt(p1, 24, 100 + 20 * i, text);
    }
}

void PredictionScreen::pressMenu(int, int x, int y) {
    if (!within(x, 16, 84))
        return;
    for (int i = 0; i < kListedSlots; ++i) {
        if (m_context.card.entry(i).draw == 0)
            break;
        if (!within(y, 97 + 20 * i, 117 + 20 * i))
            continue;
        m_selected = i;
        drawCardList(false);
        m_context.p2.clear();
        m_context.sound(2);
        drawPrediction();
        return;
    }
}

const vuna::TeamStats* PredictionScreen::statsOf(int code) const {
    return vuna::TeamTable::isClub(code) ? &m_stats[static_cast<std::size_t>(code - 1)] : nullptr;
}

const vuna::LastFive& PredictionScreen::lastFiveOf(int code) const {
    static const vuna::LastFive kNone{};
    return vuna::TeamTable::isClub(code) ? m_lastFive[static_cast<std::size_t>(code)] : kNone;
}

void PredictionScreen::drawPrediction() {
    vuna::Surface& p2 = m_context.p2;
    const vuna::CardEntry& entry = m_context.card.entry(m_selected);
    p2.setFontSize(8);
    p2.fillBoxBy(180, 30, 68, 156, colour(11));
    p2.fillBoxBy(322, 30, 72, 156, colour(11));
    p2.fillBoxBy(463, 30, 68, 156, colour(11));
    for (int x : kGridX)
        p2.lineBy(x, 30, 0, 157, colour(8));
    p2.line(16, 186, 637, 186, colour(7));
    for (int m = 0; m < vuna::kMatchCount; ++m)
        drawMatchInformation(m, entry.home[m], entry.away[m]);
    textAt(p2, 28, 20, "第" + std::to_string(entry.draw) + "回:" + entry.label);
    textAt(p2, 136, 20, kHeader);

    p2.setFontSize(10);
    for (int i = 0; i < vuna::kRuleCount; ++i) {
        textAt(p2, 120 + 12 * i, 200, kRuleNumbers[i]);
        textAt(p2, 270, 210 + 15 * i, kRuleNumbers[i]);
        textAt(p2, 285, 210 + 15 * i, vuna::ruleLabel(i));
    }
    textAt(p2, 5, 6, "＜情報＞");
    textAt(p2, 5, 196, "＜予想＞");
    p2.setFontSize(8);

    for (int m = 0; m < vuna::kMatchCount; ++m) {
        const int home = entry.home[m], away = entry.away[m];
        const vuna::RuleResults rules =
            vuna::predictionRules(statsOf(home), statsOf(away), lastFiveOf(home), lastFiveOf(away));
        for (int k = 0; k < vuna::kRuleCount; ++k) {
            const int x = 120 + 12 * k, y = 214 + 12 * m;
            if (rules[static_cast<std::size_t>(k)] == vuna::kNoPrediction) {
                textAt(p2, x, y, " -");
            } else {
                numberAt(p2, x, y, rules[static_cast<std::size_t>(k)]);
            }
        }
    }
}

void PredictionScreen::drawMatchInformation(int m, int home, int away) {
    vuna::Surface& p2 = m_context.p2;
    const int row = 30 + 12 * m;
    p2.line(16, row, 637, row, colour(7));
    for (int top : {row, 180 + row}) {
        drawButton(p2, 16, top, 96, 12, 10);
        p2.lineBy(64, top, 0, 12, colour(0));
    }
    textAt(p2, 24, 32 + 12 * m, vuna::TeamTable::name(home));
    textAt(p2, 24, 212 + 12 * m, vuna::TeamTable::name(home));
    textAt(p2, 72, 32 + 12 * m, vuna::TeamTable::name(away));
    textAt(p2, 72, 212 + 12 * m, vuna::TeamTable::name(away));
    const vuna::TeamStats* stats[2] = {statsOf(home), statsOf(away)};
    for (const InfoColumn& column : kInfoColumns) {
        for (int side = 0; side < 2; ++side) {
            const std::optional<float> value =
                stats[side] ? stats[side]->values[static_cast<std::size_t>(column.stat)] : std::nullopt;
            const int x = side == 0 ? column.homeX : column.awayX;
            if (!value) {
                textAt(p2, x + 7, 32 + 12 * m, "-");
                continue;
            }
            // Values up to 0.099 stand 7 pixels further right.
            const double shown =
                column.percent ? static_cast<double>(*value) * 100.0 : static_cast<double>(*value);
            textAt(p2, static_cast<double>(*value) > 0.099 ? x : x + 7, 32 + 12 * m, vuna::firstFour(shown));
        }
    }
    const vuna::LastFive* form[2] = {&lastFiveOf(home), &lastFiveOf(away)};
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < 5; ++i) {
            const int entry = (*form[side])[static_cast<std::size_t>(i)];
            if (entry < 1 || entry > 4)
                continue;
            textAt(p2, (side == 0 ? 572 : 624) - 9 * i, 32 + 12 * m,
                   kFormSymbols[static_cast<std::size_t>(entry - 1)]);
        }
    }
}

}  // namespace vunac
