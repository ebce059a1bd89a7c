#pragma once

#include <array>

#include "engine/results/Prediction.h"
#include "engine/results/TeamStats.h"
#include "vunac/AnalysisContext.h"
#include "vunac/MainMenu.h"

namespace vunac {

// The prediction ("予想"): the draws of the match card on the menu column; for the chosen draw the
// clubs' figures and last five results, and the ten rules for each match, on the canvas.
class PredictionScreen {
public:
    PredictionScreen(AnalysisContext& context, MainMenu& menu) : m_context(context), m_menu(menu) {}

    void enter();
    // A press on the menu column (other than "戻る").
    void pressMenu(int button, int x, int y);

    int selectedSlot() const { return m_selected; }

private:
    static constexpr int kListedSlots = 10;
    void drawCardList(bool withLabels);
    void drawPrediction();
    void drawMatchInformation(int m, int home, int away);
    const vuna::TeamStats* statsOf(int code) const;
    const vuna::LastFive& lastFiveOf(int code) const;

    AnalysisContext& m_context;
    MainMenu& m_menu;
    int m_selected = -1;
    vuna::TeamStatsTable m_stats{};
    std::array<vuna::LastFive, vuna::TeamTable::kClubCount + 1> m_lastFive{};
};

}  // namespace vunac
