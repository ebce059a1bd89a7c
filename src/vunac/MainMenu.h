#pragma once

#include <optional>

#include "vunac/AnalysisContext.h"

namespace vunac {

// The main menu on the menu column and the frame that every screen starts from.
class MainMenu {
public:
    explicit MainMenu(AnalysisContext& context) : m_context(context) {}

    // Restores the column widths, draws the five menu buttons and the range of the data.
    void draw();
    // Returns the screen whose menu button holds (x, y), nothing elsewhere.
    std::optional<ScreenState> screenAt(int x, int y) const;
    // Prepares the menu column for a screen: cleared, C1 shown, "戻る" drawn.
    void drawScreenFrame();
    // True when (x, y) is on the "戻る" button of a screen.
    static bool isBack(int x, int y);

private:
    AnalysisContext& m_context;
};

}  // namespace vunac
