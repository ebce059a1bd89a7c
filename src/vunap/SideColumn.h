#pragma once

#include "vunap/MainWindowState.h"

namespace vunap {

// The yellow column p4 beside the list: match numbers, and the outcome shares of the list.
class SideColumn {
public:
    explicit SideColumn(MainWindowState& state) : m_state(state) {}
    // Clears the column and draws its background and the 13 numbered rows.
    void drawEmpty();

private:
    MainWindowState& m_state;
};

// The ruler pt above the list: the digits 1-9 every 10 pixels in each block of 100.
void drawRuler(vuna::Surface& ruler);

// Prints the mode caption on pxx.
void drawModeCaption(vuna::Surface& caption, WorkMode mode);

}  // namespace vunap
