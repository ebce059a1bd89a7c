#pragma once

#include <memory>
#include <string>

#include "vunac/WindowParts.h"

namespace vunac {

struct AnalysisContext;
class MainMenu;
class MatchList;
class OverallAnalysisScreen;
class TeamInfoScreen;
class RankingScreen;
class PredictionScreen;
class PrizeScreen;

// The analysis program's window: owns its state and routes every press to the screen it concerns.
class AnalysisWindow : public WindowEvents {
public:
    explicit AnalysisWindow(const WindowParts& parts);
    ~AnalysisWindow() override;

    // The window's load: reads the results file and the match card from `appDir`, sets the start values
    // and shows the main menu.
    void start(const std::string& appDir);
    // The window's unload: plays the closing sound to its end.
    void exit();

    void mouseDown(ControlId control, int button, int x, int y) override;
    void click(ControlId control) override;

    AnalysisContext& context();
    const RankingScreen& ranking() const;
    const PredictionScreen& prediction() const;
    const MatchList& matchList() const;

private:
    void pressMenu(int button, int x, int y);
    void enter(int screen);

    std::unique_ptr<AnalysisContext> m_context;
    std::unique_ptr<MainMenu> m_menu;
    std::unique_ptr<MatchList> m_list;
    std::unique_ptr<OverallAnalysisScreen> m_overall;
    std::unique_ptr<TeamInfoScreen> m_team;
    std::unique_ptr<RankingScreen> m_ranking;
    std::unique_ptr<PredictionScreen> m_prediction;
    std::unique_ptr<PrizeScreen> m_prizes;
};

}  // namespace vunac
