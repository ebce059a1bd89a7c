#pragma once

#include <functional>

#include "engine/dispatch/ConversionRequest.h"
#include "vunap/ConversionPanel.h"
#include "vunap/DuplicateView.h"
#include "vunap/MainWindowState.h"
#include "vunap/MessageArea.h"
#include "vunap/PatternList.h"
#include "vunap/SheetArea.h"

namespace vunap {

// The areas a conversion draws on when it starts and ends.
struct ConversionAreas {
    ConversionPanel& panel;
    MessageArea& messages;
    PatternList& list;
    SheetArea& sheet;
    std::function<void()> countMarks;  // recounts W and T and sets L1's caption
};

// The conversion panel's dispatch: its presses, the runs they start through the engine's one entry point,
// and what each run leaves in T1, the pattern list, the panel and the report when it ends, is stopped or
// is refused; also the duplicate view, which the panel opens.
class ConversionController {
public:
    ConversionController(MainWindowState& state, ConversionAreas areas) : m_state(state), m_areas(areas) {}

    // A press on P2.
    void panelPress(int button, int x, int y);
    // The mouse over P2: the panel's hover hints.
    void panelHover(int x, int y);
    // A press on L2 (the duplicate view's buttons and page control).
    void lowerBoxPress(int button, int x, int y);
    // Asks a running search to stop (STOP, or the window closing).
    void requestStop();

private:
    void step(PanelAction action, int button);
    void toggle(PanelAction action);
    void startConversion(PanelAction action, int button);
    void openDuplicateView();
    void runSearch(vuna::ConversionMethod method, PanelAction frame, bool accuracyFirst);
    void runEvaluation();
    void runSystem(vuna::ConversionMethod method, PanelAction frame);
    void runNamed();
    void beginRun();
    vuna::ConversionOutcome run(const vuna::ConversionRequest& request);
    void endStopped(bool restoreBackup);
    void writeList(const std::vector<vuna::SingleLine>& lines, int pageCount);
    void showListReport();
    void resetLowerPage();
    vuna::ConversionRequest request(vuna::ConversionMethod method) const;
    void closeDuplicateView(bool swapBack);

    MainWindowState& m_state;
    ConversionAreas m_areas;
};

}  // namespace vunap
