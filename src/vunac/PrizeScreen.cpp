#include "vunac/PrizeScreen.h"

#include <array>
#include <string_view>

#include "engine/results/FloatText.h"
#include "engine/results/PrizeTable.h"

namespace vunac {
namespace {

constexpr std::array<std::string_view, 5> kLegend = {"４０％未満", "４０％ー４４．９％", "４５％ー４９．９％",
                                                     "５０％ー５９．９％", "６０％以上"};
constexpr std::array<int, 6> kRules = {26, 66, 82, 157, 215, 268};

void prizesAt(vuna::Surface& s, int y, const std::array<long long, 3>& prizes) {
    for (int c = 0; c < 3; ++c) {
        const int x = vuna::prizeAlignedX(vuna::prizeBaseX(c), prizes[static_cast<std::size_t>(c)],
                                          vuna::prizePowers(c));
        numberAt(s, x, y, prizes[static_cast<std::size_t>(c)]);
    }
}

}  // namespace

void PrizeScreen::enter() {
    AnalysisContext& c = m_context;
    c.p2.clear();
    c.screen = ScreenState::kPrizes;
    c.listBackground = 10;
    m_menu.drawScreenFrame();
    textAt(c.p1, 54, 12, "<賞金情報> ");
    c.c1.setVisible(false);
    drawTable();
}

void PrizeScreen::drawTable() {
    vuna::Surface& p2 = m_context.p2;
    const vuna::DrawHistory& history = m_context.history;
    p2.setFontSize(8);
    p2.fillBox(0, 0, 750, 19, colour(13));
    p2.fillBox(0, 20, 750, 644, colour(10));
    p2.fillBox(0, 20, 25, 644, colour(11));
    for (int i = 1; i <= 52; ++i)
        p2.lineBy(0, 20 + 12 * i, 750, 0, colour(6));
    p2.box(0, 19, 750, 20, colour(0));
    textAt(p2, 1, 9, "投票率平均 引分数　　１等　　　　　２等　　　　３等  引分(J1:J2)");

    for (int r = 1; r <= history.last(); ++r) {
        const vuna::PrizeRow row = vuna::prizeRow(history, r);
        const int y = 22 + 12 * r;
        numberAt(p2, r < 10 ? 6 : 2, y, r);
        p2.fillBoxBy(28, 21 + 12 * r, 239, 10, colour(vuna::prizeBandColour(row.band)));
        textAt(p2, 32, y, vuna::firstFour(row.average) + "%");
        numberAt(p2, 68, y, row.draws);
        prizesAt(p2, y, {row.prize[0], row.prize[1], row.prize[2]});
        if (row.draws > 0) {
            numberAt(p2, 270, y, row.j1Draws);
            numberAt(p2, 290, y, static_cast<long long>(row.j2Draws));
        }
    }

    const vuna::PrizeTotals totals = vuna::prizeTotals(history);
    const int y = 34 + 12 * history.last();
    p2.setTextColour(colour(3));
    textAt(p2, 1, y, "平均");
    if (totals.averageRate) {
        textAt(p2, 32, y, vuna::firstFour(*totals.averageRate) + "%");
        prizesAt(p2, y, {*totals.prizeAverage[0], *totals.prizeAverage[1], *totals.prizeAverage[2]});
    } else {
        textAt(p2, 32, y, "-");
    }
    textAt(p2, 312, y, "(合計)");
    numberAt(p2, 270, y, totals.j1Draws);
    numberAt(p2, 290, y, totals.j2Draws());
    p2.setTextColour(colour(0));

    for (int x : kRules)
        p2.box(x, 20, x + 1, 644, colour(9));

    textAt(p2, 352, 70, "<投票率平均>");
    for (int band = 1; band <= 5; ++band) {
        const int top = 81 + 12 * (band - 1);
        p2.fillBoxBy(340, top, 100, 10, colour(vuna::prizeBandColour(band)));
        textAt(p2, 345, top + 1, kLegend[static_cast<std::size_t>(band - 1)]);
    }
}

}  // namespace vunac
