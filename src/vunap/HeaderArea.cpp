#include "vunap/HeaderArea.h"

#include "vunap/SheetArea.h"

namespace vunap {
namespace {

struct HeadText {
    int x, y;
    const char* text;
};

// The stacked texts of the three heads, first in the area's own font, then the two larger kanji.
constexpr HeadText kSmallTexts[] = {
    {0, 0, "ホ"}, {4, 8, "l"},    {0, 16, "ム"},  {24, 3, "引"},   {24, 14, "分"},  {40, 0, "ホ"},
    {44, 8, "l"}, {40, 16, "ム"}, {2, 26, "(1)"}, {22, 26, "(0)"}, {42, 26, "(2)"},
};
constexpr HeadText kLargeTexts[] = {{8, 9, "勝"}, {48, 9, "負"}};
constexpr int kHeadColour = 10;

}  // namespace

void HeaderArea::draw() {
    vuna::Surface& s = m_state.picture(ControlId::P5);
    for (int c = 0; c < vuna::kOutcomeCount; ++c)
        s.fillBoxBy(20 * c, 0, 18, 38, vuna::paletteColour(kHeadColour));
    s.setTextColour(vuna::colours::kBlack);
    s.setFontSize(8.25);
    s.setBold(true);
    for (const HeadText& t : kSmallTexts)
        s.printAt(t.x, t.y, t.text);
    s.setFontSize(9);
    s.setBold(false);
    for (const HeadText& t : kLargeTexts)
        s.printAt(t.x, t.y, t.text);
}

bool HeaderArea::press(int button, int x) {
    if (m_state.busy || m_state.workMode != WorkMode::kForecast || x < 0 || !vuna::isLeftOrRight(button))
        return false;
    const int column = x / 20;
    if (column > 2)
        return false;
    m_state.playSound(2);
    if (button == kLeftButton) {
        m_state.document.sheet.markColumn(column);
        m_sheet.drawGrid();
    } else {
        m_state.document.sheet.clearColumn(column);
        m_sheet.drawCellsOnly();
    }
    return true;
}

}  // namespace vunap
