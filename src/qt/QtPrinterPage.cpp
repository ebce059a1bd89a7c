#include "qt/QtPrinterPage.h"

namespace vuna {

QtPrinterPage::QtPrinterPage(QPainter& painter, QSize size)
    : QtPainterSurface(kTwipsPerPoint), m_painter(painter), m_size(size) {}

Rgb QtPrinterPage::pixel(int, int) const {
    return background();
}

}  // namespace vuna
