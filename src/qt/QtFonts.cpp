#include "qt/QtFonts.h"

#include <QString>
#include <cmath>

namespace vuna {

void installFontSubstitutes() {
    QFont::insertSubstitution(QString::fromUtf8(kUiFontFamily), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QString::fromUtf8("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
}

QFont uiFont(double points, bool bold, double unitsPerPoint) {
    QFont font(QString::fromUtf8(kUiFontFamily));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * unitsPerPoint))));
    font.setBold(bold);
    return font;
}

}  // namespace vuna
