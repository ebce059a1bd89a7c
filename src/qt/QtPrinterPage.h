#pragma once

#include <QPainter>

#include "qt/QtPainterSurface.h"

namespace vuna {

// A printer page as a surface in twips (1440 to the inch), origin at the top-left of the printable
// area. Nothing can be read back from paper: every pixel reads as the background.
class QtPrinterPage : public QtPainterSurface {
public:
    // Draws with `painter`, which is scaled here to twips; `size` is the printable area in twips.
    QtPrinterPage(QPainter& painter, QSize size);

    Rgb pixel(int x, int y) const override;
    int width() const override { return m_size.width(); }
    int height() const override { return m_size.height(); }
    void setVisible(bool) override {}
    bool visible() const override { return true; }

    static constexpr double kTwipsPerInch = 1440;
    static constexpr double kTwipsPerPoint = 20;

protected:
    QPainter& startDrawing() override { return m_painter; }
    void finishDrawing(const QRect&) override {}

private:
    QPainter& m_painter;
    QSize m_size;
};

}  // namespace vuna
