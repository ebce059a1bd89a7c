#pragma once

#include "vunap/MainWindowState.h"

namespace vunap {

// The forecast sheet P1: 13 matches by 3 outcome cells, their marks and priority numbers, and presses.
class SheetArea {
public:
    explicit SheetArea(MainWindowState& state) : m_state(state) {}

    // Redraws every cell, then the priority numbers, then the favourite and rival texts.
    void drawGrid();
    // Redraws every cell without any mark text.
    void drawCellsOnly();
    // A mouse press at (x, y); returns true when the forecast grid changed, so that W and T are recounted.
    bool press(int button, int x, int y);

private:
    void drawCell(int match, int column);
    // Clears a match's band across the area and redraws its cells without mark text.
    void drawRow(int match);
    void drawFavourites(int match);
    void drawPriority(int match);
    void pressForecast(int button, int match, int column);
    void pressWinCheck(int button, int match, int column);
    vuna::Surface& surface() const;

    MainWindowState& m_state;
};

}  // namespace vunap
