#pragma once

#include "vunap/MainWindowState.h"

namespace vunap {

// The settings panel "<<  設定 >>" on the pop-up area P3: the mark-sheet offsets, the duplicate check's
// lower bound, the start values of the panel's levels and whether they are remembered, and the search
// depth. Values change at once; "OK" writes the settings file and closes the panel.
class SettingsPanel {
public:
    explicit SettingsPanel(MainWindowState& state) : m_state(state) {}

    // The "■" press.
    void open();
    // A press on P3 while the panel is open.
    void press(int button, int x, int y);
    // "OK": writes the settings and closes the panel.
    void ok();

private:
    vuna::Surface& panel() const { return m_state.picture(ControlId::P3); }
    void draw();
    void drawValue(int row);
    void drawToggle(int toggle);

    MainWindowState& m_state;
};

}  // namespace vunap
