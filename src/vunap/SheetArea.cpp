#include "vunap/SheetArea.h"

namespace vunap {
namespace {

constexpr int kCellPitch = 20;
constexpr int kCellSize = 18;
constexpr int kMarkedColour = 2;
constexpr int kUnmarkedColour = 12;
constexpr int kFavouriteTextColour = 10;
constexpr int kPriorityTextColour = 15;

}  // namespace

vuna::Surface& SheetArea::surface() const {
    return m_state.picture(ControlId::P1);
}

void SheetArea::drawCell(int match, int column) {
    const bool marked = m_state.document.sheet.grid.marked(match, column);
    surface().fillBoxBy(kCellPitch * column, kCellPitch * match, kCellSize, kCellSize,
                        vuna::paletteColour(marked ? kMarkedColour : kUnmarkedColour));
}

void SheetArea::drawFavourites(int match) {
    vuna::Surface& s = surface();
    for (int c = 0; c < vuna::kOutcomeCount; ++c) {
        const vuna::FavouriteMark mark = m_state.document.sheet.favourites.at(match, c);
        if (mark == vuna::kNoMark)
            continue;
        s.setTextColour(vuna::paletteColour(kFavouriteTextColour));
        s.printAt(kCellPitch * c + 1, kCellPitch * match + 4, mark == vuna::kFavourite ? "本" : "対");
    }
}

void SheetArea::drawPriority(int match) {
    const int number = m_state.document.sheet.priority.numberOf(match);
    if (number == 0)
        return;
    vuna::Surface& s = surface();
    s.setTextColour(vuna::paletteColour(kPriorityTextColour));
    s.printAt(kCellPitch * m_state.document.sheet.priorityColumn[match] - 8, kCellPitch * match + 4,
              std::to_string(number));
}

void SheetArea::drawCellsOnly() {
    // A priority number may reach past its cell into the gap; only clearing the area removes it.
    surface().clear();
    for (int m = 0; m < vuna::kMatchCount; ++m) {
        for (int c = 0; c < vuna::kOutcomeCount; ++c)
            drawCell(m, c);
    }
}

void SheetArea::drawRow(int match) {
    vuna::Surface& s = surface();
    s.fillBox(0, kCellPitch * match, s.width() - 1, kCellPitch * match + kCellPitch - 1, s.background());
    for (int c = 0; c < vuna::kOutcomeCount; ++c)
        drawCell(match, c);
}

void SheetArea::drawGrid() {
    drawCellsOnly();
    for (int m = 0; m < vuna::kMatchCount; ++m)
        drawPriority(m);
    for (int m = 0; m < vuna::kMatchCount; ++m)
        drawFavourites(m);
    surface().setTextColour(vuna::colours::kBlack);
}

bool SheetArea::press(int button, int x, int y) {
    if (m_state.busy || x < 0 || y < 0 || !vuna::isLeftOrRight(button))
        return false;
    const int column = x / kCellPitch;
    const int match = y / kCellPitch;
    if (column > 2 || match > 12)
        return false;
    if (m_state.workMode == WorkMode::kForecast) {
        pressForecast(button, match, column);
        return button == kLeftButton;
    }
    pressWinCheck(button, match, column);
    return false;
}

void SheetArea::pressForecast(int button, int match, int column) {
    vuna::ForecastSheet& sheet = m_state.document.sheet;
    if (button == kLeftButton) {
        sheet.toggleCell(match, column);
        m_state.playSound(2);
        drawCellsOnly();
        return;
    }
    bool rowChanged = false;
    switch (sheet.markFavourite(match, column, rowChanged)) {
        case vuna::RightPressEffect::kClearedFavourites:
            drawCellsOnly();
            break;
        case vuna::RightPressEffect::kNothing:
            break;
        case vuna::RightPressEffect::kMatchMarked:
            if (rowChanged) {
                drawRow(match);
                drawFavourites(match);
            }
            drawPriority(match);
            break;
    }
}

void SheetArea::pressWinCheck(int button, int match, int column) {
    if (button == kLeftButton) {
        m_state.document.sheet.setResult(match, column);
        m_state.playSound(2);
        drawCellsOnly();
        return;
    }
    m_state.playSound(2);
    m_state.document.sheet.clearResult(match);
    drawRow(match);
}

}  // namespace vunap
