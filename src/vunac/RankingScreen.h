#pragma once

#include <array>

#include "engine/results/TeamTable.h"
#include "vunac/AnalysisContext.h"
#include "vunac/MainMenu.h"

namespace vunac {

// The team ranking analysis ("チーム順位分析"): club colours and the sort switch on the menu column,
// nine ranked columns of club statistics on the canvas.
class RankingScreen {
public:
    RankingScreen(AnalysisContext& context, MainMenu& menu) : m_context(context), m_menu(menu) {}

    void enter();
    // A press on the menu column (other than "戻る").
    void pressMenu(int button, int x, int y);
    // "分析開始", after the canvas has been cleared.
    void run();

    bool sorting() const { return m_sort; }
    int clubColour(int index) const { return m_colours[static_cast<std::size_t>(index)]; }

private:
    void drawMenu();
    void drawTable();

    AnalysisContext& m_context;
    MainMenu& m_menu;
    std::array<int, vuna::TeamTable::kClubCount + 1> m_colours{};
    bool m_sort = true;
};

}  // namespace vunac
