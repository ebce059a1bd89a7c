#include "vunac/MainMenu.h"

#include <array>
#include <string_view>

namespace vunac {
namespace {

constexpr int kButtonX = 18, kButtonWidth = 115, kButtonHeight = 22;
constexpr std::array<int, 5> kButtonY = {18, 48, 78, 108, 138};
constexpr std::array<std::string_view, 5> kButtonText = {"　　全体分析", "個別チーム情報", "チーム順位分析",
                                                         "　　　予想", "　　賞金情報"};
constexpr std::array<ScreenState, 5> kButtonScreen = {ScreenState::kOverall, ScreenState::kTeam,
                                                      ScreenState::kRanking, ScreenState::kPrediction,
                                                      ScreenState::kPrizes};

}  // namespace

void MainMenu::draw() {
    AnalysisContext& c = m_context;
    if (c.place) {
        for (ControlId id : {ControlId::P1, ControlId::P2}) {
            const ControlSpec& spec = controlSpec(id);
            c.place(id, spec.left, spec.top, spec.width, spec.height);
        }
    }
    c.p1.setFontSize(11);
    c.p1.clear();
    c.sound(1);
    c.c1.setVisible(false);
    for (std::size_t i = 0; i < kButtonY.size(); ++i) {
        drawButton(c.p1, kButtonX, kButtonY[i], kButtonWidth, kButtonHeight, 10);
        textAt(c.p1, 22, kButtonY[i] + 4, kButtonText[i]);
    }
    textAt(c.p1, 10, 220, drawRangeText(c.history.last(), "回の"));
    textAt(c.p1, 10, 235, "　データを使用しています。");
}

std::optional<ScreenState> MainMenu::screenAt(int x, int y) const {
    for (std::size_t i = 0; i < kButtonY.size(); ++i) {
        if (within(x, 18, 133) && within(y, kButtonY[i], kButtonY[i] + 22))
            return kButtonScreen[i];
    }
    return std::nullopt;
}

void MainMenu::drawScreenFrame() {
    AnalysisContext& c = m_context;
    c.p1.clear();
    c.sound(1);
    const ControlSpec& start = controlSpec(ControlId::C1);
    c.showStartButton(start.left, start.top);
    c.displayItems[kResultItem] = true;
    c.displayItems[kClubItem] = false;
    drawButton(c.p1, 8, 8, 37, 22, 10);
    textAt(c.p1, 12, 11, "戻る");
}

bool MainMenu::isBack(int x, int y) {
    return within(x, 8, 45) && within(y, 8, 30);
}

}  // namespace vunac
