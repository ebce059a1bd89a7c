#pragma once

#include "vunac/AnalysisContext.h"
#include "vunac/MainMenu.h"

namespace vunac {

// The prize information ("賞金情報"): one row per past draw with its average vote rate in colour bands,
// its drawn matches and prizes, an average row and the legend of the bands.
class PrizeScreen {
public:
    PrizeScreen(AnalysisContext& context, MainMenu& menu) : m_context(context), m_menu(menu) {}

    void enter();

private:
    void drawTable();

    AnalysisContext& m_context;
    MainMenu& m_menu;
};

}  // namespace vunac
