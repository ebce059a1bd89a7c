#include "vunap/WinCheckArea.h"

#include <algorithm>
#include <string>

#include "engine/forecast/SingleList.h"
#include "vunap/ListLook.h"
#include "vunap/PatternList.h"

namespace vunap {
namespace {

using vuna::paletteColour;

constexpr int kHitsPerPage = 60;

using vuna::between;

// A number in the surface's print form: a blank for the sign, the digits and a trailing blank.
std::string numberForm(long long value) {
    return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

const char* prizeText(int hits) {
    return hits == 13 ? "１等" : hits == 12 ? "２等" : "３等";
}

int decidedMatches(const vuna::ForecastGrid& grid) {
    int decided = 0;
    for (int m = 0; m < vuna::kMatchCount; ++m)
        decided += grid.markCount(m) > 0 ? 1 : 0;
    return decided;
}

}  // namespace

int WinCheckArea::lineCount() const {
    return std::max(vuna::lineCount(m_state.listText()), 0);
}

void WinCheckArea::reset() {
    WinCheckState& w = m_state.winCheck;
    w.kind = 0;
    w.hitPage = 0;
    w.hitText.clear();
    w.prizes = {};
}

void WinCheckArea::start() {
    if (m_state.listText().empty()) {
        m_state.platform().refuse();
        return;
    }
    WinCheckState& w = m_state.winCheck;
    w.hitPage = 0;
    w.kind = 0;
    m_list.drawList(false);
    if (lineCount() > kHitsPerPage) {
        drawPagingControls();
        drawRangeText();
    }
    const bool allDecided = decidedMatches(m_state.document.sheet.grid) == vuna::kMatchCount;
    m_state.playSound(1);
    check(!allDecided);
    w.kind = allDecided ? 1 : 2;
    if (allDecided)
        m_state.document.listReady = true;
}

void WinCheckArea::recheckAfterPageChange() {
    m_state.playSound(2);
    const int decided = decidedMatches(m_state.document.sheet.grid);
    if (decided == vuna::kMatchCount && m_state.winCheck.kind == 1)
        check(false);
    else if (decided >= 1 && m_state.winCheck.kind == 2)
        check(true);
}

void WinCheckArea::check(bool open) {
    vuna::Surface& p = panel();
    m_state.winCheck.hitText.clear();
    p.fillBox(0, 0, open ? 600 : 606, 66, paletteColour(15));
    p.setFontSize(9);
    const vuna::WinCheckCounts counts =
        vuna::checkLines(m_state.document.sheet.grid, vuna::linesOfText(m_state.listText()));
    m_state.winCheck.prizes = counts.prizes;
    drawHitList(counts, open);
    markPrizes(counts, open);
    drawTotals(counts, open);
    p.setFontSize(9);
}

void WinCheckArea::drawHitList(const vuna::WinCheckCounts& counts, bool open) {
    vuna::Surface& p = panel();
    p.fillBox(0, 0, 606, open ? 44 : 30, paletteColour(15));
    p.setTextColour(vuna::colours::kBlack);
    const int n = static_cast<int>(counts.hitCounts.size());
    const int first = m_state.winCheck.hitPage * kHitsPerPage + 1;
    std::vector<int> listed;
    for (int i = first; i < first + kHitsPerPage && i <= n; ++i) {
        const int x = ((i - 1) % kHitsPerPage) * 10 + 5;
        const int y = ((i + 1) % 2) * 10;
        const int hits = counts.hitCounts[i - 1];
        p.printAt(x, y, std::to_string(hits));
        if (open)
            p.printAt(x, y + 23, std::to_string(counts.reachable(i - 1)));
        listed.push_back(hits);
    }
    m_state.winCheck.hitText += vuna::hitText(listed);
}

void WinCheckArea::markPrizes(const vuna::WinCheckCounts& counts, bool open) {
    vuna::Surface& list = m_state.picture(ControlId::pi2);
    const int page = m_state.document.currentPage;
    const int n = static_cast<int>(counts.hitCounts.size());
    for (int i = (page - 1) * vuna::kLinesPerPage + 1; i <= page * vuna::kLinesPerPage && i <= n; ++i) {
        const int hits = open ? counts.reachable(i - 1) : counts.hitCounts[i - 1];
        if (hits < 11)
            continue;
        const int x0 = ((i - 1) % vuna::kLinesPerPage) * kColumnPitch;
        list.fillBox(x0 + 5, 158, x0 + 31, 168, paletteColour(14));
        if (open) {
            for (int m = 0; m < vuna::kMatchCount; ++m) {
                if (!counts.open[m])
                    continue;
                list.box(x0, 12 * m, x0 + 36, 12 * m + 12, paletteColour(12));
                list.box(x0 + 1, 12 * m + 1, x0 + 34, 12 * m + 11, paletteColour(12));
                list.box(x0 + 2, 12 * m + 2, x0 + 33, 12 * m + 10, paletteColour(12));
            }
        }
        list.setTextColour(vuna::colours::kBlack);
        list.printAt(x0 + 10, 158, prizeText(hits));
    }
}

void WinCheckArea::drawTotals(const vuna::WinCheckCounts& counts, bool open) {
    vuna::Surface& p = panel();
    p.setFontSize(open ? 13 : 20);
    p.setTextColour(vuna::colours::kBlack);
    const int y = open ? 45 : 31;
    p.printAt(12, y, "１等=" + numberForm(counts.prizes.first));
    p.printAt(117, y, "２等=" + numberForm(counts.prizes.second));
    p.printAt(222, y, "３等=" + numberForm(counts.prizes.third));
    if (open)
        p.printAt(317, y, "(残りが全て当った場合)");
    else
        p.printAt(327, y, "(" + numberForm(counts.best) + "が最高)");
}

void WinCheckArea::drawPagingControls() {
    vuna::Surface& p = panel();
    p.setTextColour(vuna::colours::kBlack);
    p.fillBoxBy(607, 0, 30, 18, paletteColour(10));
    p.printAt(614, 4, ">>");
    p.fillBoxBy(607, 19, 30, 18, paletteColour(12));
    p.printAt(613, 23, "<<");
}

void WinCheckArea::drawRangeText() {
    vuna::Surface& p = panel();
    const int firstLine = m_state.winCheck.hitPage * kHitsPerPage + 1;
    const int lastLine = std::min(firstLine + kHitsPerPage - 1, lineCount());
    p.fillBoxBy(607, 38, 30, 30, paletteColour(11));
    p.setTextColour(vuna::colours::kBlack);
    p.printAt(609, 39, std::to_string(firstLine) + "-");
    p.printAt(609, 51, std::to_string(lastLine));
}

void WinCheckArea::pagePress(int x, int y) {
    WinCheckState& w = m_state.winCheck;
    if (w.kind == 0 || !between(607, x, 637))
        return;
    if (between(0, y, 18) && lineCount() > (w.hitPage + 1) * kHitsPerPage) {
        ++w.hitPage;
    } else if (between(19, y, 37) && w.hitPage > 0) {
        --w.hitPage;
    } else {
        return;
    }
    m_state.playSound(2);
    drawRangeText();
    const bool open = w.kind == 2;
    const vuna::WinCheckCounts counts =
        vuna::checkLines(m_state.document.sheet.grid, vuna::linesOfText(m_state.listText()));
    drawHitList(counts, open);
}

}  // namespace vunap
