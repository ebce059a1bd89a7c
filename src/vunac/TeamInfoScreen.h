#pragma once

#include "vunac/AnalysisContext.h"
#include "vunac/DisplayItemsPanel.h"
#include "vunac/MainMenu.h"
#include "vunac/MatchList.h"

namespace vunac {

// The individual team information ("個別チーム情報"): the club grid and display items on the menu
// column, the club's matches on the canvas and its summary box.
class TeamInfoScreen {
public:
    TeamInfoScreen(AnalysisContext& context, MainMenu& menu, MatchList& list);

    void enter();
    // A press on the menu column (other than "戻る").
    void pressMenu(int button, int x, int y);
    // "分析開始", after the canvas has been cleared.
    void run();

private:
    void drawGrid();
    void drawItems();

    AnalysisContext& m_context;
    MainMenu& m_menu;
    MatchList& m_list;
    DisplayItemsPanel m_items;
};

}  // namespace vunac
