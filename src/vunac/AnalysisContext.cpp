#include "vunac/AnalysisContext.h"

#include <algorithm>

#include "engine/files/TextFile.h"
#include "engine/text/NumberForm.h"

namespace vunac {

AnalysisContext::AnalysisContext(const WindowParts& parts, std::string folder)
    : p1(*parts.pictures.at(ControlId::P1)),
      p2(*parts.pictures.at(ControlId::P2)),
      c1(*parts.controls.at(ControlId::C1)),
      platform(*parts.platform),
      place(parts.place),
      appDir(std::move(folder)) {}

void AnalysisContext::sound(int n) {
    platform.playSound(vuna::joinPath(appDir, "S" + std::to_string(n) + ".WAV"), true);
}

void AnalysisContext::showStartButton(int left, int top) {
    const ControlSpec& spec = controlSpec(ControlId::C1);
    if (place)
        place(ControlId::C1, left, top, spec.width, spec.height);
    c1.setVisible(true);
}

vuna::Rgb colour(int n) {
    return vuna::paletteColour(n);
}

void drawButton(vuna::Surface& s, int x, int y, int w, int h, int fill) {
    s.fillBoxBy(x, y, w, h, colour(fill));
    s.boxBy(x, y, w, h, colour(0));
}

void textAt(vuna::Surface& s, int x, int y, std::string_view utf8) {
    s.printAt(x, y, utf8);
}

void textCentred(vuna::Surface& s, int left, int right, int y, std::string_view utf8) {
    const int room = right - left + 1;
    textAt(s, left + std::max(0, (room - s.textWidth(utf8)) / 2), y, utf8);
}

void numberAt(vuna::Surface& s, int x, int y, long long value) {
    s.printAt(x, y, vuna::numberPrintForm(value));
}

std::string drawRangeText(int lastDraw, std::string_view suffix) {
    return "●第1回～第" + std::to_string(lastDraw) + std::string(suffix);
}

}  // namespace vunac
