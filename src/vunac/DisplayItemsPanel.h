#pragma once

#include "vunac/AnalysisContext.h"

namespace vunac {

// The display-items panel ("表示項目") of the match-list screens: six column switches, the background
// button and, on the club screen, the "選択チーム" switch.
class DisplayItemsPanel {
public:
    explicit DisplayItemsPanel(AnalysisContext& context) : m_context(context) {}

    // Draws the panel on the menu column, with the "選択チーム" button when `withClubButton`.
    void draw(bool withClubButton);
    // Returns the display item (0-5) whose button holds (x, y), -1 elsewhere.
    static int itemAt(int x, int y);
    static bool isBackgroundButton(int x, int y);
    static bool isClubButton(int x, int y);
    // Steps the list background 0 -> 1 -> ... -> 15 -> 0.
    void stepBackground();

private:
    AnalysisContext& m_context;
};

}  // namespace vunac
