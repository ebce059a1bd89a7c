#include "qt/QtWindowFrame.h"

#include <QPalette>

#include <algorithm>

namespace vuna {

QSize QtWindowFrame::insideSize(int outerWidth, int outerHeight) {
    return QSize(std::max(1, outerWidth - kFrameWidth), std::max(1, outerHeight - kFrameHeight));
}

void QtWindowFrame::setOuterSize(int width, int height) {
    m_outer = QSize(width, height);
    m_window.setFixedSize(insideSize(width, height));
}

void QtWindowFrame::setBackground(Rgb colour) {
    QPalette palette = m_window.palette();
    palette.setColor(QPalette::Window, QColor(colour.r, colour.g, colour.b));
    m_window.setPalette(palette);
    m_window.setAutoFillBackground(true);
}

Rgb QtWindowFrame::background() const {
    const QColor c = m_window.palette().color(QPalette::Window);
    return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue())};
}

}  // namespace vuna
