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
    // "ストック" or "買い目に加える": appends the line marked on the sheet to the list.
    void addLine();
    // In win-check mode a page turn shows the win check's marks of the new page.
    void onWinCheckPage(std::function<void()> recheck) { m_recheck = std::move(recheck); }

private:
    void turnPage(int delta);
    void copyLine(int slot);
    void deleteLine(int slot);

    MainWindowState& m_state;
    ConversionAreas m_areas;
    std::function<void()> m_recheck;
};

}  // namespace vunap
