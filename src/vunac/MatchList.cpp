#include "vunac/MatchList.h"

#include <string>

#include "engine/results/ClubSummary.h"
#include "engine/results/FloatText.h"
#include "engine/results/MatchSummary.h"
#include "engine/results/Prediction.h"
#include "engine/results/TeamTable.h"
#include "engine/text/RecordReader.h"

namespace vunac {

using vuna::DrawRecord;
using vuna::Surface;

namespace {

constexpr int kTop = 20, kBottom = 644;
// By the club-side entry 1 win, 2 draw, 3 loss, 4 other.
constexpr std::string_view kClubSymbols[] = {"○", "△", "●", "□"};

int rowTextY(int k) {
    return 22 + 12 * k;
}
int rowBoxY(int k) {
    return 21 + 12 * k;
}

// x of a running or draw number: wider numbers start further left.
int numberX(int n, int one, int two, int three) {
    return n < 10 ? one : n < 100 ? two : three;
}

// x of a count right-aligned to end at `end`: 7 pixels per digit.
int rightAligned(int end, const std::string& digits) {
    return end - 7 * static_cast<int>(digits.size());
}

void verticalRule(Surface& s, int x, int top, int bottom) {
    s.box(x, top, x + 1, bottom, colour(9));
}
void thinRule(Surface& s, int x, int top, int bottom) {
    s.line(x, top, x, bottom, colour(6));
}

std::string prizeText(long long first, long long second, long long third) {
    return "①" + std::to_string(first) + "②" + std::to_string(second) + "③" + std::to_string(third);
}

std::string wholePart(std::optional<double> value) {
    return value ? std::to_string(static_cast<long long>(*value)) : "-";
}

}  // namespace

struct MatchList::Columns {
    bool card = false, goals = false, rate = false, votes = false, prize = false;
    int g = 0, v = 0, n = 0, x = 50;
};

void MatchList::startOverall(const vuna::SelectionMarks& marks, int firstDraw, int statsFrom, int statsTo) {
    m_marks = marks;
    m_started = true;
    m_club = false;
    m_page = 1;
    m_pageStarts[1] = {firstDraw, 0};
    m_statsFrom = statsFrom;
    m_statsTo = statsTo;
    m_count = m_marks.count(firstDraw, statsTo);
}

void MatchList::startClub(const vuna::SelectionMarks& marks, int code) {
    m_marks = marks;
    m_started = true;
    m_club = true;
    m_code = code;
    m_page = 1;
    m_pageStarts[1] = {1, 0};
    m_statsFrom = 1;
    m_statsTo = m_context.history.last();
    m_count = m_marks.count(1, m_statsTo);
}

void MatchList::drawCount() {
    Surface& p1 = m_context.p1;
    p1.fillBox(95, 69, 182, 89, colour(7));
    p1.box(95, 69, 182, 89, colour(1));
    textAt(p1, 110, 72, std::to_string(m_count) + "件");
}

void MatchList::draw() {
    const bool clubView = m_club && m_page == 1;
    Surface& p2 = m_context.p2;
    p2.setFontSize(8);
    const Columns columns = drawFrame(clubView);
    drawRows(columns, clubView);
    if (m_context.summaryWanted)
        p2.fillBoxBy(0, 645, 800, 655, colour(12));
    drawRules(columns);
    if (m_context.summaryWanted) {
        const bool clubBox = clubView && m_context.displayItems[kClubItem] && m_count > 0;
        if (clubBox) {
            drawClubSummary(columns);
        } else if (m_count > 0) {
            drawOverallSummary(columns);
        }
        // A club list without the club's figures leaves no earlier club's figures in the box either.
        if (clubView && !clubBox)
            wipeClubBox();
    }
    m_context.summaryWanted = false;
    drawPageLabel();
}

MatchList::Columns MatchList::drawFrame(bool clubView) {
    Surface& p2 = m_context.p2;
    const int background = m_context.listBackground == 0 ? 10 : m_context.listBackground;
    p2.fillBox(0, 0, 700, 19, colour(13));
    p2.fillBox(0, kTop, 700, kBottom, colour(background));
    if (!clubView)
        p2.fillBox(0, kTop, 25, kBottom, colour(11));
    verticalRule(p2, 25, kTop, kBottom);
    verticalRule(p2, 50, kTop, kBottom);
    textAt(p2, clubView ? 8 : 33, 9, "回");

    const auto& items = m_context.displayItems;
    Columns c;
    if (items[kCardItem]) {
        c.card = true;
        thinRule(p2, 90, kTop, kBottom);
        verticalRule(p2, 130, kTop, kBottom);
        textAt(p2, 52, 9, "ホーム");
        textAt(p2, 92, 9, "アウェー");
        c.x = 130;
    }
    if (items[kGoalsItem]) {
        c.goals = true;
        thinRule(p2, c.x + 20, kTop, kBottom);
        verticalRule(p2, c.x + 40, kTop, kBottom);
        textAt(p2, c.x + 9, 9, "得点");
        c.g = c.x + 4;
        c.x += 40;
    }
    if (items[kVoteRateItem]) {
        c.rate = true;
        thinRule(p2, c.x + 35, kTop, kBottom);
        thinRule(p2, c.x + 70, kTop, kBottom);
        verticalRule(p2, c.x + 105, kTop, kBottom);
        textAt(p2, c.x + 35, 9, "投票率");
        c.v = c.x + 7;
        c.x += 105;
    }
    if (items[kVoteCountItem]) {
        c.votes = true;
        thinRule(p2, c.x + 62, kTop, kBottom);
        thinRule(p2, c.x + 124, kTop, kBottom);
        verticalRule(p2, c.x + 186, kTop, kBottom);
        textAt(p2, c.x + 75, 9, "投票数");
        c.n = c.x + 7;
        c.x += 186;
    }
    c.prize = items[kPrizeItem];
    for (int j = 0; j <= kRowsPerPage; ++j)
        p2.lineBy(0, kTop + 12 * j, 800, 0, colour(6));
    p2.line(0, 19, 700, 19, colour(0));
    return c;
}

void MatchList::drawRows(const Columns& c, bool clubView) {
    Surface& p2 = m_context.p2;
    const auto& items = m_context.displayItems;
    const bool resultHighlight = items[kResultItem];
    const bool clubHighlight = clubView && items[kClubItem];
    const auto [firstDraw, firstMatch] = m_pageStarts[static_cast<std::size_t>(m_page)];
    int k = 0;
    int previousDraw = -1;
    bool banded = false;
    for (int d = firstDraw; d <= m_statsTo; ++d) {
        const DrawRecord& r = m_context.history.record(d);
        for (int m = d == firstDraw ? firstMatch : 0; m < vuna::kMatchCount; ++m) {
            if (!m_marks.marked(d, m))
                continue;
            const int y = rowTextY(k), boxY = rowBoxY(k);
            const bool firstOfDraw = d != previousDraw;
            if (firstOfDraw)
                banded = !banded;
            previousDraw = d;
            if (banded) {
                if (m_context.listBackground == 0) {
                    p2.fillBoxBy(clubView ? 0 : 27, boxY, 700, 10, colour(15));
                    verticalRule(p2, 25, kTop, kBottom);
                }
                verticalRule(p2, 50, kTop, kBottom);
            }
            const bool clubHome = r.home[m] == m_code;
            if (clubView) {
                const int entry = vuna::resultFromSide(r.result[m], clubHome);
                textAt(p2, 34, 23 + 12 * k, kClubSymbols[entry - 1]);
                numberAt(p2, numberX(d, 6, 2, -2), y, d);
            } else {
                const int n = kRowsPerPage * (m_page - 1) + k + 1;
                numberAt(p2, numberX(n, 6, 2, -2), y, n);
                numberAt(p2, numberX(d, 31, 27, 23), y, d);
            }
            // The cells lit for the row: by result from the home side, or the club's own side.
            const int result = r.result[m];
            const bool litHome =
                (resultHighlight && result == vuna::kHomeWinResult) || (clubHighlight && clubHome);
            const bool litAway =
                (resultHighlight && result == vuna::kAwayWinResult) || (clubHighlight && !clubHome);
            const bool litDraw = resultHighlight && result == vuna::kDrawResult;
            const auto highlight = [&](int homeX, int homeW, int awayX, int awayW, int drawX, int drawW) {
                if (litHome)
                    p2.fillBoxBy(homeX, boxY, homeW, 10, colour(7));
                if (litAway)
                    p2.fillBoxBy(awayX, boxY, awayW, 10, colour(7));
                if (litDraw) {
                    if (drawW > 0) {
                        p2.fillBoxBy(drawX, boxY, drawW, 10, colour(11));
                    } else {
                        p2.fillBoxBy(homeX, boxY, homeW, 10, colour(11));
                        p2.fillBoxBy(awayX, boxY, awayW, 10, colour(11));
                    }
                }
            };
            if (c.card) {
                highlight(52, 37, 91, 38, 0, 0);
                textAt(p2, 53, y, vuna::TeamTable::name(r.home[m]));
                textAt(p2, 93, y, vuna::TeamTable::name(r.away[m]));
            }
            if (c.goals) {
                highlight(c.g - 2, 17, c.g + 17, 18, 0, 0);
                numberAt(p2, r.homeGoals[m] < 10 ? c.g : c.g - 4, y, r.homeGoals[m]);
                numberAt(p2, r.awayGoals[m] < 10 ? c.g + 20 : c.g + 16, y, r.awayGoals[m]);
            }
            if (c.rate) {
                highlight(c.v - 5, 32, c.v + 64, 33, c.v + 29, 33);
                for (int o = 0; o < 3; ++o) {
                    const float rate = r.voteRate[o][m];
                    textAt(p2, c.v + 35 * o - (rate >= 10 ? 7 : 0), y, vuna::floatPrintForm(rate));
                }
            }
            if (c.votes) {
                highlight(c.n - 5, 59, c.n + 118, 60, c.n + 56, 60);
                for (int o = 0; o < 3; ++o) {
                    const std::string digits = std::to_string(r.voteCount[o][m]);
                    textAt(p2, rightAligned(c.n + 49 + 62 * o, digits), y, digits);
                }
            }
            if (c.prize && (firstOfDraw || k == 0))
                textAt(p2, c.x + 4, y, prizeText(r.prize[0], r.prize[1], r.prize[2]));
            if (++k == kRowsPerPage) {
                if (m_page + 1 <= kMaxPages) {
                    m_pageStarts[static_cast<std::size_t>(m_page + 1)] =
                        m + 1 < vuna::kMatchCount ? std::pair{d, m + 1} : std::pair{d + 1, 0};
                }
                return;
            }
        }
    }
}

void MatchList::drawRules(const Columns& c) {
    // The rules again, down over the summary bar.
    Surface& p2 = m_context.p2;
    if (c.card) {
        p2.line(90, kTop, 90, kBottom, colour(9));
        verticalRule(p2, 130, kTop, kBottom);
    }
    if (c.goals) {
        verticalRule(p2, c.g - 21, 645, 664);
        thinRule(p2, c.g + 9, 645, 664);
        verticalRule(p2, c.g - 4, kTop, kBottom);
        thinRule(p2, c.g + 16, kTop, kBottom);
        verticalRule(p2, c.g + 36, kTop, 664);
    }
    const auto threeCells = [&](int base, int second, int third, int last) {
        verticalRule(p2, base - 7, kTop, 664);
        thinRule(p2, base + second, kTop, 664);
        thinRule(p2, base + third, kTop, 664);
        verticalRule(p2, base + last, kTop, 664);
    };
    if (c.rate)
        threeCells(c.v, 28, 63, 98);
    if (c.votes)
        threeCells(c.n, 55, 117, 179);
}

void MatchList::drawOverallSummary(const Columns& c) {
    Surface& p2 = m_context.p2;
    const vuna::MatchSummary s = vuna::summariseMatches(m_context.history, m_marks, m_statsFrom, m_statsTo);
    const int y = 647;
    if (c.card) {
        textAt(p2, 2, y,
               std::to_string(s.homeWins) + "勝" + std::to_string(s.draws) + "分" +
                   std::to_string(s.awayWins) + "敗");
    }
    if (c.goals) {
        textAt(p2, c.g - 17, y, vuna::firstFourOr(s.perMatch(s.homeGoals)));
        textAt(p2, c.g + 12, y, vuna::firstFourOr(s.perMatch(s.awayGoals)));
    }
    if (c.rate) {
        for (int o = 0; o < 3; ++o) {
            const std::string t = vuna::firstFourOr(s.perMatch(s.voteRate[o]));
            const bool wide = vuna::parseDecimal(t).value_or(0) >= 10;
            textAt(p2, c.v + 35 * o + (wide ? -3 : 4), y, t);
        }
    }
    if (c.votes) {
        for (int o = 0; o < 3; ++o) {
            const std::string t = wholePart(s.perMatch(static_cast<double>(s.voteCount[o])));
            textAt(p2, rightAligned(c.n + 49 + 62 * o, t), y, t);
        }
    }
    if (c.prize) {
        textAt(p2, c.x + 4, y,
               "①" + wholePart(s.perMatch(static_cast<double>(s.prize[0]))) + "②" +
                   wholePart(s.perMatch(static_cast<double>(s.prize[1]))) + "③" +
                   wholePart(s.perMatch(static_cast<double>(s.prize[2]))));
    }
}

void MatchList::drawClubSummary(const Columns& c) {
    Surface& p2 = m_context.p2;
    const vuna::DrawHistory& history = m_context.history;
    const vuna::ClubSummary s =
        vuna::summariseClub(history, m_marks, m_code, history.first(), history.last());
    const int y = 647;
    using vuna::floatRatio;
    if (c.card) {
        textAt(p2, 2, 648, "勝     　分 　  敗");
        p2.setTextColour(colour(14));
        p2.setFontSize(10);
        numberAt(p2, 13, 646, s.wins);
        numberAt(p2, 53, 646, s.draws);
        numberAt(p2, 85, 646, s.losses);
        p2.setTextColour(colour(0));
        p2.setFontSize(8);
    }
    if (c.goals) {
        textAt(p2, c.g - 17, y, vuna::firstFourOr(floatRatio(s.homeGoalsSum, s.homeMatches)));
        textAt(p2, c.g + 12, y, vuna::firstFourOr(floatRatio(s.awayGoalsSum, s.awayMatches)));
    }
    const std::array<int, 3> divisor = {s.homeMatches, s.count, s.awayMatches};
    if (c.rate) {
        for (int o = 0; o < 3; ++o) {
            const std::string t = vuna::firstFourOr(floatRatio(s.voteRate[o], divisor[o]));
            const bool wide = vuna::parseDecimal(t).value_or(0) >= 10;
            textAt(p2, c.v + 35 * o + (wide ? -3 : 4), y, t);
        }
    }
    if (c.votes) {
        for (int o = 0; o < 3; ++o) {
            const std::string t = wholePart(floatRatio(static_cast<double>(s.voteCount[o]), divisor[o]));
            textAt(p2, rightAligned(c.n + 49 + 62 * o, t), y, t);
        }
    }
    if (c.prize) {
        textAt(p2, c.x + 4, y,
               "①" + wholePart(floatRatio(static_cast<double>(s.prize[0]), s.count)) + "②" +
                   wholePart(floatRatio(static_cast<double>(s.prize[1]), s.count)) + "③" +
                   wholePart(floatRatio(static_cast<double>(s.prize[2]), s.count)));
    }
    Surface& p1 = m_context.p1;
    p1.fillBox(8, 510, 188, 621, colour(13));
    p1.box(8, 510, 188, 621, colour(0));
    const auto percent = [](std::optional<double> v) {
        return v ? vuna::firstFour(*v * 100.0) + "%" : std::string("-");
    };
    const auto goals = [](std::optional<double> v) {
        return v ? vuna::firstFour(*v) + "点" : std::string("-");
    };
    textAt(p1, 15, 515, "勝率＝ " + percent(floatRatio(s.wins, s.count)));
    textAt(p1, 15, 532, "ホーム勝率＝ " + percent(floatRatio(s.homeWins, s.homeMatches)));
    textAt(p1, 15, 549, "アウェー勝率＝ " + percent(floatRatio(s.awayWins, s.awayMatches)));
    textAt(p1, 15, 566, "得点平均＝ " + goals(floatRatio(s.goalsFor, s.count)));
    textAt(p1, 15, 583, "失点平均＝ " + goals(floatRatio(s.goalsAgainst, s.count)));
    textAt(p1, 15, 600, "引分率＝ " + percent(floatRatio(s.draws, s.count)));
}

void MatchList::wipeClubBox() {
    Surface& p1 = m_context.p1;
    p1.fillBox(8, 510, 188, 621, p1.pixel(2, 510));
}

void MatchList::drawPageLabel() {
    Surface& p2 = m_context.p2;
    p2.setFontSize(16);
    textAt(p2, 460, 0, "▼ ▲");
    textAt(p2, 525, 0, std::to_string(m_page) + "/" + std::to_string(pages()));
    p2.setFontSize(8);
}

bool MatchList::pressCanvas(int x, int y) {
    if (!m_started || !within(y, 0, 18))
        return false;
    if (within(x, 450, 484) && m_page < pages()) {
        ++m_page;
    } else if (within(x, 484, 519) && m_page > 1) {
        --m_page;
    } else {
        return false;
    }
    m_context.sound(1);
    m_context.summaryWanted = false;
    m_club = false;  // later pages, and page 1 again, are drawn as the overall list
    draw();
    return true;
}

}  // namespace vunac
