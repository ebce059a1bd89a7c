#pragma once

#include "vunac/AnalysisContext.h"
#include "vunac/DisplayItemsPanel.h"
#include "vunac/MainMenu.h"
#include "vunac/MatchList.h"

namespace vunac {

// The overall analysis ("全体分析"): the conditions panel and the display items on the menu column, the
// search and its match list on the canvas.
class OverallAnalysisScreen {
public:
    OverallAnalysisScreen(AnalysisContext& context, MainMenu& menu, MatchList& list);

    void enter();
    // A press on the menu column (other than "戻る").
    void pressMenu(int button, int x, int y);
    // "分析開始", after the canvas has been cleared.
    void run();

private:
    void drawConditions();
    void drawSwitches();
    void drawOperators();
    void drawValues();
    bool pressValueArea(int button, int x, int y);
    bool stepRange(int button, int x);
    bool stepValue(int button, int x, int y);

    AnalysisContext& m_context;
    MainMenu& m_menu;
    MatchList& m_list;
    DisplayItemsPanel m_items;
};

}  // namespace vunac
