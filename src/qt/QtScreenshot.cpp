#include "qt/QtScreenshot.h"

#include <QTimer>

namespace vuna {

void scheduleScreenshot(QWidget& window, const std::optional<std::string>& file) {
    if (!file)
        return;
    const QString path = QString::fromStdString(*file);
    QTimer::singleShot(700, &window, [&window, path] {
        window.grab().save(path);
        window.close();
    });
}

}  // namespace vuna
