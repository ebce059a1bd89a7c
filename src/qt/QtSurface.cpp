#include "qt/QtSurface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>

#include "qt/QtFonts.h"

namespace vuna {

int buttonNumber(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

QtSurface::QtSurface(int width, int height, Rgb background, QWidget* parent)
    : QWidget(parent),
      QtPainterSurface(kScreenUnitsPerPoint),
      m_image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
    setBackground(background);
    m_image.fill(toQColor(background));
    resize(width, height);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Rgb QtSurface::pixel(int x, int y) const {
    if (!m_image.valid(x, y))
        return colours::kBlack;
    const QRgb value = m_image.pixel(x, y);
    return Rgb{static_cast<std::uint8_t>(qRed(value)), static_cast<std::uint8_t>(qGreen(value)),
               static_cast<std::uint8_t>(qBlue(value))};
}

QPainter& QtSurface::startDrawing() {
    return m_painter.emplace(&m_image);
}

void QtSurface::finishDrawing(const QRect& changed) {
    m_painter.reset();
    update(changed.adjusted(-1, -1, 1, 1));
}

void QtSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

void QtSurface::fitImageToSize() {
    const QSize size = QWidget::size().expandedTo(QSize(1, 1));
    if (size == m_image.size())
        return;
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(toQColor(background()));
    QPainter painter(&resized);
    painter.drawImage(0, 0, m_image);
    painter.end();
    m_image = resized;
    update();
}

void QtSurface::resizeEvent(QResizeEvent* event) {
    fitImageToSize();
    QWidget::resizeEvent(event);
}

void QtSurface::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (m_onMouseDown)
        m_onMouseDown(buttonNumber(event->button()), at.x(), at.y());
}

void QtSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (m_onMouseMove)
        m_onMouseMove(at.x(), at.y());
}

}  // namespace vuna
