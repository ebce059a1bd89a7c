#pragma once

#include "vunap/ConversionController.h"

namespace vunap {

// Presses and hover on the pattern list pi2: paging, help topics, the hint switch, copying a line onto the
// sheet and deleting one.
class ListController {
public:
    ListController(MainWindowState& state, ConversionAreas areas) : m_state(state), m_areas(areas) {}

    void press(int button, int x, int y);
    void hover(int y);

private:
    void turnPage(int delta);
    void copyLine(int slot);
    void deleteLine(int slot);

    MainWindowState& m_state;
    ConversionAreas m_areas;
};

}  // namespace vunap
