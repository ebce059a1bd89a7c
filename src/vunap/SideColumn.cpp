#include "vunap/SideColumn.h"

namespace vunap {
namespace {

constexpr vuna::Rgb kColumnBackground{255, 240, 160};
constexpr vuna::Rgb kMiddleBand{255, 255, 80};  // beside matches 5-8
constexpr int kRowPitch = 12;

}  // namespace

void SideColumn::drawEmpty() {
    vuna::Surface& s = m_state.picture(ControlId::p4);
    s.clear();
    s.fillBox(0, 0, 24, 191, kColumnBackground);
    s.fillBoxBy(0, 48, 24, 48, kMiddleBand);
    s.setTextColour(vuna::colours::kBlack);
    for (int r = 1; r <= vuna::kMatchCount; ++r) {
        s.line(0, kRowPitch * r, 62, kRowPitch * r, vuna::paletteColour(1));
        const int x = r < 10 ? 4 : 1;
        s.setPoint(x, kRowPitch * r - 10, s.pixel(x, kRowPitch * r - 10));
        s.printNumber(r);
    }
}

void drawRuler(vuna::Surface& ruler) {
    ruler.setTextColour(vuna::colours::kWindowText);
    for (int block = 0; block < 6; ++block) {
        for (int d = 1; d <= 9; ++d) {
            const int x = 100 * block + 10 * d - 8 + (d == 1 ? 1 : 0);
            ruler.setPoint(x, 0, ruler.pixel(x, 0));
            ruler.printNumber(d);
        }
    }
}

void drawModeCaption(vuna::Surface& caption, WorkMode mode) {
    caption.clear();
    caption.printAt(10, 1, mode == WorkMode::kForecast ? "シングル作成" : "  当選判定");
}

}  // namespace vunap
