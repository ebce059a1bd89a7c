#pragma once

#include "vunap/MainWindowState.h"

namespace vunap {

// What a press on L2 asks for while the duplicate view is open.
enum class LowerAction { kNone, kBack, kSwapBack, kPageBack, kPageForward };

// The duplicate view: the window stretched so that the list saved when it opened stands below the current
// one, joined by lines where two lines agree in DupLowerBound matches or more; L2 carries its buttons, its
// page control and the legend of the colours.
class DuplicateView {
public:
    explicit DuplicateView(MainWindowState& state) : m_state(state) {}

    // Opens the view on the current list (after the snapshot was taken).
    void open();
    // Draws the saved list's page `lowerPage`.
    void drawLowerList();
    void drawLowerPageIndicator();
    // Returns what a press on L2 at (x, y) asks for; the regions are open intervals.
    LowerAction actionAt(int x, int y) const;
    // Returns whether the lower page can move one page in that direction, and moves it.
    bool turnPage(LowerAction action);
    // Puts the saved list, sheet, levels and report back (the window then redraws them).
    void restoreSnapshot();

private:
    vuna::Surface& list() const { return m_state.picture(ControlId::pi2); }
    vuna::Surface& box() const { return m_state.picture(ControlId::L2); }
    void drawLowerArea();
    void drawButtons();
    void drawLegend();

    MainWindowState& m_state;
};

// Prints the opened file's name on L2's band of 93 x `height` at (0, y), the text at `textY`: from x 10, or
// from x 1 when it has 11 characters or more.
void drawOpenedName(vuna::Surface& surface, int y, int height, int textY, const std::string& name);

}  // namespace vunap
