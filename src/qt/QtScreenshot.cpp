#include "qt/QtScreenshot.h"

#include <QTimer>

namespace vuna {

void scheduleScreenshot(QWidget& window, const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
    if (at < 0 || at + 1 >= arguments.size())
        return;
    const QString file = arguments[at + 1];
    QTimer::singleShot(700, &window, [&window, file] {
        window.grab().save(file);
        window.close();
    });
}

}  // namespace vuna
