#include "vunac/DisplayItemsPanel.h"

#include <array>
#include <string_view>

#include "vunac/MainMenu.h"

namespace vunac {
namespace {

constexpr int kItemX = 8, kItemWidth = 76, kItemHeight = 22, kItemTop = 374, kItemStep = 20;
constexpr std::array<std::string_view, 6> kItemText = {"対戦カード", "勝敗",   "得失点",
                                                       "投票率",     "投票数", "賞金"};

}  // namespace

void DisplayItemsPanel::draw(bool withClubButton) {
    vuna::Surface& p1 = m_context.p1;
    for (int i = 0; i < 6; ++i) {
        const int y = kItemTop + kItemStep * i;
        drawButton(p1, kItemX, y, kItemWidth, kItemHeight, m_context.displayItems[i] ? 12 : 10);
        textAt(p1, 12, y + 4, kItemText[i]);
    }
    const int background = m_context.listBackground;
    drawButton(p1, 90, 434, 82, 20, background);
    if (background == 0) {
        p1.setTextColour(colour(15));
        textAt(p1, 98, 437, "回数別色");
        p1.setTextColour(colour(0));
    } else {
        textAt(p1, 105, 437, "背景色");
    }
    if (withClubButton) {
        drawButton(p1, 84, 394, 82, 20, m_context.displayItems[kClubItem] ? 12 : 10);
        textAt(p1, 88, 398, "選択チーム");
    }
}

int DisplayItemsPanel::itemAt(int x, int y) {
    if (!within(x, 8, 84))
        return -1;
    for (int i = 0; i < 6; ++i) {
        if (within(y, kItemTop + kItemStep * i, kItemTop + kItemStep * (i + 1)))
            return i;
    }
    return -1;
}

bool DisplayItemsPanel::isBackgroundButton(int x, int y) {
    return within(x, 90, 172) && within(y, 434, 454);
}

bool DisplayItemsPanel::isClubButton(int x, int y) {
    return within(x, 88, 166) && within(y, 394, 414);
}

void DisplayItemsPanel::stepBackground() {
    m_context.listBackground = (m_context.listBackground + 1) % 16;
}

}  // namespace vunac
