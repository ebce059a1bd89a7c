#include "qt/QtIcons.h"

#include <QPainter>
#include <QPixmap>

namespace vuna {

QIcon spreadsheetIcon() {
    QPixmap pixmap(13, 24);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(0, 2, 12, 19);
    painter.fillRect(1, 3, 11, 4, QColor(0, 128, 0));
    painter.setPen(QColor(128, 128, 128));
    for (int y = 10; y < 21; y += 3)
        painter.drawLine(1, y, 11, y);
    painter.drawLine(5, 7, 5, 20);
    painter.end();
    return QIcon(pixmap);
}

QIcon helpIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 0, 160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 30, 30);
    QFont font = painter.font();
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
    painter.end();
    return QIcon(pixmap);
}

}  // namespace vuna
