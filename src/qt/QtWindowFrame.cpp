#include "qt/QtWindowFrame.h"

#include <algorithm>

namespace vuna {

QSize QtWindowFrame::insideSize(int outerWidth, int outerHeight) {
    return QSize(std::max(1, outerWidth - kFrameWidth), std::max(1, outerHeight - kFrameHeight));
}

void QtWindowFrame::setOuterSize(int width, int height) {
    m_outer = QSize(width, height);
    m_window.setFixedSize(insideSize(width, height));
}

}  // namespace vuna
