#include "qt/QtPainterSurface.h"

#include <QFontMetrics>
#include <algorithm>

#include "qt/QtFonts.h"

namespace vuna {

QColor toQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

QtPainterSurface::QtPainterSurface(double unitsPerPoint) : m_unitsPerPoint(unitsPerPoint) {}

QFont QtPainterSurface::currentFont() const {
    return uiFont(m_fontPoints, m_bold, m_unitsPerPoint);
}

QRect cornerRect(int x1, int y1, int x2, int y2) {
    // QRect::normalized would treat swapped corners as exclusive; both corners belong to the box.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

void QtPainterSurface::fill(QPainter& painter, int x1, int y1, int x2, int y2, Rgb colour) {
    painter.fillRect(cornerRect(x1, y1, x2, y2), toQColor(colour));
}

void QtPainterSurface::line(int x1, int y1, int x2, int y2, Rgb colour) {
    QPainter& painter = startDrawing();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (x1 == x2 || y1 == y2) {
        fill(painter, x1, y1, x2, y2, colour);
    } else {
        painter.setPen(QPen(toQColor(colour), 0));
        painter.drawLine(x1, y1, x2, y2);
        // The raster engine may leave out the last pixel; both ends belong to the line.
        painter.drawPoint(x1, y1);
        painter.drawPoint(x2, y2);
    }
    finishDrawing(cornerRect(x1, y1, x2, y2));
}

void QtPainterSurface::box(int x1, int y1, int x2, int y2, Rgb colour) {
    QPainter& painter = startDrawing();
    fill(painter, x1, y1, x2, y1, colour);
    fill(painter, x1, y2, x2, y2, colour);
    fill(painter, x1, y1, x1, y2, colour);
    fill(painter, x2, y1, x2, y2, colour);
    finishDrawing(cornerRect(x1, y1, x2, y2));
}

void QtPainterSurface::fillBox(int x1, int y1, int x2, int y2, Rgb colour) {
    QPainter& painter = startDrawing();
    fill(painter, x1, y1, x2, y2, colour);
    finishDrawing(cornerRect(x1, y1, x2, y2));
}

void QtPainterSurface::setPoint(int x, int y, Rgb colour) {
    QPainter& painter = startDrawing();
    painter.fillRect(QRect(x, y, 1, 1), toQColor(colour));
    finishDrawing(QRect(x, y, 1, 1));
    m_textX = x;
    m_textY = y;
}

void QtPainterSurface::printText(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFont font = currentFont();
    const QFontMetrics metrics(font);
    QPainter& painter = startDrawing();
    painter.setFont(font);
    painter.setPen(toQColor(m_textColour));
    painter.drawText(QPoint(m_textX, m_textY + metrics.ascent()), text);
    finishDrawing(
        QRect(m_textX, m_textY, metrics.horizontalAdvance(text) + metrics.maxWidth(), metrics.height()));
    m_textX = 0;
    m_textY += metrics.height();
}

void QtPainterSurface::clear() {
    QPainter& painter = startDrawing();
    painter.fillRect(bounds(), toQColor(m_background));
    finishDrawing(bounds());
    m_textX = 0;
    m_textY = 0;
}

int QtPainterSurface::textWidth(std::string_view utf8) const {
    return QFontMetrics(currentFont())
        .horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace vuna
