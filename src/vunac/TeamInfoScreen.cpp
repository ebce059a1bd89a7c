#include "vunac/TeamInfoScreen.h"

#include "engine/results/TeamTable.h"

namespace vunac {

TeamInfoScreen::TeamInfoScreen(AnalysisContext& context, MainMenu& menu, MatchList& list)
    : m_context(context), m_menu(menu), m_list(list), m_items(context) {}

void TeamInfoScreen::enter() {
    m_context.screen = ScreenState::kTeam;
    m_context.listBackground = 10;
    m_menu.drawScreenFrame();
    textAt(m_context.p1, 54, 12, "<個別チーム情報> ");
    textAt(m_context.p1, 12, 356, "表示項目");
    m_context.displayItems[kResultItem] = false;
    m_context.displayItems[kClubItem] = true;
    drawGrid();
    drawItems();
}

void TeamInfoScreen::drawGrid() {
    vuna::Surface& p1 = m_context.p1;
    for (int i = 0; i < vuna::TeamTable::kClubCount; ++i) {
        const int col = i % 3, row = i / 3;
        drawButton(p1, 8 + 60 * col, 97 + 20 * row, 60, 20, i == m_context.selectedClub ? 12 : 10);
        textAt(p1, 14 + 60 * col, 100 + 20 * row, vuna::TeamTable::menuForm(i));
    }
}

void TeamInfoScreen::drawItems() {
    m_items.draw(true);
}

void TeamInfoScreen::pressMenu(int, int x, int y) {
    auto& items = m_context.displayItems;
    if (within(x, 8, 188) && within(y, 97, 297)) {
        // The last row holds only the 28th club; its top edge belongs to that row too.
        const int index = ((y - 97) / 20) * 3 + (x - 8) / 60;
        if ((x > 68 && y > 277) || index >= vuna::TeamTable::kClubCount)
            return;
        m_context.selectedClub = index;
        m_context.sound(2);
        drawGrid();
        return;
    }
    const int item = DisplayItemsPanel::itemAt(x, y);
    if (item == kResultItem) {
        if (items[kResultItem]) {
            items[kResultItem] = false;
        } else {
            items[kResultItem] = true;
            items[kClubItem] = false;
        }
    } else if (item >= 0) {
        items[item] = !items[item];
    } else if (DisplayItemsPanel::isClubButton(x, y)) {
        if (items[kClubItem]) {
            items[kClubItem] = false;
        } else {
            items[kClubItem] = true;
            items[kResultItem] = false;
        }
    } else if (DisplayItemsPanel::isBackgroundButton(x, y)) {
        m_items.stepBackground();
    } else {
        return;
    }
    m_context.summaryWanted = true;
    drawItems();
    m_context.sound(2);
}

void TeamInfoScreen::run() {
    m_context.summaryWanted = true;
    if (m_context.selectedClub == AnalysisContext::kNoClub)
        return;
    const int code = m_context.selectedClub + 1;
    m_list.startClub(vuna::selectClubMatches(m_context.history, code), code);
    m_context.sound(1);
    m_list.drawCount();
    m_list.draw();
}

}  // namespace vunac
