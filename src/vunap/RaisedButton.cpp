#include "vunap/RaisedButton.h"

namespace vunap {

void drawRaisedButton(vuna::Surface& s, int x, int y, int w, int h, vuna::Rgb face) {
    using vuna::paletteColour;
    s.fillBoxBy(x, y, w, h, face);
    s.box(x + 1, y + 1, x + w - 1, y + h - 1, paletteColour(7));
    s.line(x + 1, y + h - 1, x + w - 1, y + h - 1, paletteColour(2));
    s.line(x + w - 1, y + 1, x + w - 1, y + h - 1, paletteColour(2));
    s.line(x, y + h, x + w, y + h, paletteColour(0));
    s.line(x + w, y, x + w, y + h, paletteColour(0));
}

}  // namespace vunap
