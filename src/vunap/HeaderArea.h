#pragma once

#include "vunap/MainWindowState.h"

namespace vunap {

class SheetArea;

// The column header P5 above the sheet: marks or clears a whole outcome column.
class HeaderArea {
public:
    HeaderArea(MainWindowState& state, SheetArea& sheet) : m_state(state), m_sheet(sheet) {}

    // Draws the three column heads.
    void draw();
    // A mouse press at x; returns true when the grid changed.
    bool press(int button, int x);

private:
    MainWindowState& m_state;
    SheetArea& m_sheet;
};

}  // namespace vunap
