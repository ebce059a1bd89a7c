#pragma once

#include "engine/conversion/WinCheck.h"
#include "vunap/MainWindowState.h"

namespace vunap {

class PatternList;

// The win check on P2 in win-check mode: the hit counts of 60 lines a page with their paging controls, the
// prize totals, and the prize marks on the pattern list's page.
class WinCheckArea {
public:
    WinCheckArea(MainWindowState& state, PatternList& list) : m_state(state), m_list(list) {}

    // The 当選判定 press: checks every line of the list against the results on the sheet.
    void start();
    // After the pattern list turned its page: the marks of the new page.
    void recheckAfterPageChange();
    // A press on P2 in win-check mode: the hit list's ">>" and "<<".
    void pagePress(int x, int y);
    // Forgets the last check (entering or leaving win-check mode).
    void reset();

private:
    vuna::Surface& panel() const { return m_state.picture(ControlId::P2); }
    void check(bool open);
    void drawHitList(const vuna::WinCheckCounts& counts, bool open);
    void drawPagingControls();
    void drawRangeText();
    void markPrizes(const vuna::WinCheckCounts& counts, bool open);
    void drawTotals(const vuna::WinCheckCounts& counts, bool open);
    int lineCount() const;

    MainWindowState& m_state;
    PatternList& m_list;
};

}  // namespace vunap
