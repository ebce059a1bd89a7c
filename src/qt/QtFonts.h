#pragma once

#include <QFont>

namespace vuna {

// The face every control and picture asks for; the desktop maps it to a font with the same metrics.
inline constexpr const char* kUiFontFamily = "ＭＳ Ｐゴシック";

// Maps the window font to IPAPGothic (and its fixed-pitch sibling likewise); call once after the
// application object exists.
void installFontSubstitutes();

// The window font at a size in points, for a device with `unitsPerPoint` units to the point (4/3 on
// the screen, 20 on a page measured in twips). Pixel sizes keep the layout independent of the
// screen's dots per inch.
QFont uiFont(double points, bool bold, double unitsPerPoint);

// The screen's units per point: the window's coordinates are pixels at 96 per inch.
inline constexpr double kScreenUnitsPerPoint = 96.0 / 72.0;

}  // namespace vuna
