#include "qt/QtControl.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/QtPainterSurface.h"
#include "qt/QtSurface.h"

namespace vuna {

QtControl::QtControl(Look look, QWidget* parent) : QWidget(parent), m_look(look) {
    setMouseTracking(true);
}

void QtControl::setCaption(const std::string& utf8) {
    m_caption = QString::fromStdString(utf8);
    update();
}

void QtControl::setColours(Rgb background, Rgb foreground) {
    m_background = background;
    m_foreground = foreground;
    update();
}

void QtControl::setTransparent(bool transparent) {
    m_transparent = transparent;
    update();
}

void QtControl::setIcon(const QIcon& icon) {
    m_icon = icon;
    update();
}

void QtControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    switch (m_look) {
        case Look::kButton:
            paintButton(painter);
            break;
        case Look::kLabel:
            paintLabel(painter);
            break;
        case Look::kIconButton:
            painter.fillRect(rect(), toQColor(m_background));
            paintIcon(painter, rect());
            break;
    }
}

void QtControl::paintButton(QPainter& painter) {
    const QRect all = rect();
    painter.fillRect(all, toQColor(m_background));
    // A classic bevel: white above and left, black and grey below and right; pressed, a black frame
    // with grey inside it.
    const int r = all.right(), b = all.bottom();
    const QColor white(255, 255, 255), grey(128, 128, 128), black(0, 0, 0);
    if (m_pressed) {
        painter.setPen(black);
        painter.drawRect(all.adjusted(0, 0, -1, -1));
        painter.setPen(grey);
        painter.drawLine(1, 1, r - 1, 1);
        painter.drawLine(1, 1, 1, b - 1);
    } else {
        painter.setPen(white);
        painter.drawLine(0, 0, r - 1, 0);
        painter.drawLine(0, 0, 0, b - 1);
        painter.setPen(black);
        painter.drawLine(0, b, r, b);
        painter.drawLine(r, 0, r, b);
        painter.setPen(grey);
        painter.drawLine(1, b - 1, r - 1, b - 1);
        painter.drawLine(r - 1, 1, r - 1, b - 1);
    }
    const QRect inside = all.adjusted(2, 2, -2, -2).translated(m_pressed ? 1 : 0, m_pressed ? 1 : 0);
    if (!m_icon.isNull())
        paintIcon(painter, inside);
    painter.setFont(font());
    painter.setPen(toQColor(m_foreground));
    painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, m_caption);
}

void QtControl::paintLabel(QPainter& painter) {
    if (!m_transparent)
        painter.fillRect(rect(), toQColor(m_background));
    painter.setFont(font());
    painter.setPen(toQColor(m_foreground));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_caption);
}

void QtControl::paintIcon(QPainter& painter, const QRect& area) {
    if (m_icon.isNull())
        return;
    const int side = std::min(area.width(), area.height());
    const QSize size = m_look == Look::kIconButton ? area.size() : QSize(side, side);
    const QRect place(area.center() - QPoint(size.width() / 2, size.height() / 2), size);
    m_icon.paint(&painter, place, Qt::AlignCenter);
}

void QtControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_look != Look::kLabel) {
        m_pressed = true;
        update();
    }
    const QPoint at = event->position().toPoint();
    if (m_onMouseDown)
        m_onMouseDown(buttonNumber(event->button()), at.x(), at.y());
}

void QtControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    update();
    if (rect().contains(event->position().toPoint()) && m_onClick)
        m_onClick();
}

void QtControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (m_onMouseMove)
        m_onMouseMove(at.x(), at.y());
}

}  // namespace vuna
