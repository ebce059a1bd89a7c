#include "vunac/AnalysisWindow.h"

#include "engine/files/TextFile.h"
#include "vunac/AnalysisContext.h"
#include "vunac/MainMenu.h"
#include "vunac/MatchList.h"
#include "vunac/OverallAnalysisScreen.h"
#include "vunac/PredictionScreen.h"
#include "vunac/PrizeScreen.h"
#include "vunac/RankingScreen.h"
#include "vunac/TeamInfoScreen.h"

namespace vunac {

AnalysisWindow::AnalysisWindow(const WindowParts& parts)
    : m_context(std::make_unique<AnalysisContext>(parts, std::string())),
      m_menu(std::make_unique<MainMenu>(*m_context)),
      m_list(std::make_unique<MatchList>(*m_context)),
      m_overall(std::make_unique<OverallAnalysisScreen>(*m_context, *m_menu, *m_list)),
      m_team(std::make_unique<TeamInfoScreen>(*m_context, *m_menu, *m_list)),
      m_ranking(std::make_unique<RankingScreen>(*m_context, *m_menu)),
      m_prediction(std::make_unique<PredictionScreen>(*m_context, *m_menu)),
      m_prizes(std::make_unique<PrizeScreen>(*m_context, *m_menu)) {}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::start(const std::string& appDir) {
    AnalysisContext& c = *m_context;
    c.appDir = appDir;
    c.history = vuna::DrawHistory::load(vuna::joinPath(appDir, "vuna.dat"));
    c.card = vuna::MatchCard::load(vuna::joinPath(appDir, "siai.txt"));
    c.conditions = vuna::AnalysisConditions{};
    c.conditions.rangeFrom = c.history.first();
    c.conditions.rangeTo = c.history.last();
    c.displayItems = {true, true, true, true, true, true, false};
    c.selectedClub = AnalysisContext::kNoClub;
    c.listBackground = 10;
    m_menu->draw();
    c.screen = ScreenState::kMenu;
}

void AnalysisWindow::exit() {
    m_context->platform.playSound(vuna::joinPath(m_context->appDir, "S1.WAV"), false);
    m_context->platform.processPendingInput();
}

void AnalysisWindow::mouseDown(ControlId control, int button, int x, int y) {
    if (control == ControlId::P1) {
        pressMenu(button, x, y);
    } else if (control == ControlId::P2) {
        // The page controls belong to the match lists of the two list screens.
        const ScreenState s = m_context->screen;
        if (s == ScreenState::kOverall || s == ScreenState::kTeam)
            m_list->pressCanvas(x, y);
    }
}

void AnalysisWindow::click(ControlId control) {
    if (control != ControlId::C1)
        return;
    m_context->p2.clear();
    switch (m_context->screen) {
        case ScreenState::kOverall:
            m_overall->run();
            break;
        case ScreenState::kTeam:
            m_team->run();
            break;
        case ScreenState::kRanking:
            m_ranking->run();
            break;
        default:
            break;
    }
}

void AnalysisWindow::pressMenu(int button, int x, int y) {
    AnalysisContext& c = *m_context;
    if (c.screen == ScreenState::kMenu) {
        if (const auto screen = m_menu->screenAt(x, y))
            enter(static_cast<int>(*screen));
        return;
    }
    if (MainMenu::isBack(x, y)) {
        c.screen = ScreenState::kMenu;
        m_menu->draw();
        return;
    }
    switch (c.screen) {
        case ScreenState::kOverall:
            m_overall->pressMenu(button, x, y);
            break;
        case ScreenState::kTeam:
            m_team->pressMenu(button, x, y);
            break;
        case ScreenState::kRanking:
            m_ranking->pressMenu(button, x, y);
            break;
        case ScreenState::kPrediction:
            m_prediction->pressMenu(button, x, y);
            break;
        default:
            break;
    }
}

void AnalysisWindow::enter(int screen) {
    switch (static_cast<ScreenState>(screen)) {
        case ScreenState::kOverall:
            m_overall->enter();
            break;
        case ScreenState::kTeam:
            m_team->enter();
            break;
        case ScreenState::kRanking:
            m_ranking->enter();
            break;
        case ScreenState::kPrediction:
            m_prediction->enter();
            break;
        case ScreenState::kPrizes:
            m_prizes->enter();
            break;
        default:
            break;
    }
}

AnalysisContext& AnalysisWindow::context() {
    return *m_context;
}
const RankingScreen& AnalysisWindow::ranking() const {
    return *m_ranking;
}
const PredictionScreen& AnalysisWindow::prediction() const {
    return *m_prediction;
}
const MatchList& AnalysisWindow::matchList() const {
    return *m_list;
}

}  // namespace vunac
