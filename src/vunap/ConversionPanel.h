#pragma once

#include "engine/dispatch/ConversionRequest.h"
#include "vunap/MainWindowState.h"

namespace vunap {

// What a press on the conversion panel asks for, found from its hit regions.
enum class PanelAction {
    kNone,
    kStop,
    kNamedSystems,
    kDuplicateView,
    kToggleFixed,
    kToggleLimit,
    kCounterUp,
    kCounterDown,
    kFavouriteUp,
    kFavouriteDown,
    kLevelUp,
    kLevelDown,
    kProbability,
    kB,
    kNewB,
    kH,
    kA2,
    kA3,
};

// The conversion panel P2 in forecast mode: its buttons, availability marks, level and counter controls,
// pressed frames and the STOP button. The message area right of x 184 belongs to MessageArea.
class ConversionPanel {
public:
    explicit ConversionPanel(MainWindowState& state) : m_state(state) {}

    // Draws every control, then the availability marks and the values.
    void draw();
    // Recomputes and draws the availability marks.
    void updateAvailability();
    // Draws HLevel, FavouriteLevel and LineCounter.
    void drawValues();
    // Draws the two pairs of level arrows.
    void drawLevelArrows();
    // Draws the blue frame over a button whose conversion starts.
    void drawPressedFrame(PanelAction action);
    void drawStopButton();
    void clearStopButton();
    // Redraws the face of the FixedMode or LimitMode toggle.
    void drawToggle(PanelAction action);

    // Returns what a press at (x, y) asks for; the regions are open intervals.
    static PanelAction actionAt(int button, int x, int y);
    // Applies a counter or level step; returns false when it would leave the range (nothing changes).
    bool step(PanelAction action, int button);
    // Returns the hover hint of a place, or nullptr where the band stays unchanged.
    static const char* hintAt(int x, int y);

private:
    vuna::Surface& surface() const;

    MainWindowState& m_state;
};

}  // namespace vunap
