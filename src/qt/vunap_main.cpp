#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>

#include "qt/QtFonts.h"
#include "qt/QtFormWindow.h"
#include "qt/QtPlatform.h"
#include "qt/QtVunapForm.h"
#include "vunap/MainWindow.h"

namespace {

// "--screenshot FILE": saves a picture of the started window and closes it, for the user guide.
QString screenshotFile(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vunap"));
    vuna::installFontSubstitutes();

    // The program's files live in the folder it was started in.
    const std::string appDir = QDir::currentPath().toStdString();

    vuna::QtPlatform platform;
    vuna::QtFormWindow window(vunap::formDescription());
    platform.setDialogParent(&window);
    vunap::MainWindow mainWindow(vunap::windowParts(window, platform));
    vunap::connectEvents(window, mainWindow);
    // The analysis program is installed beside this one; both work on the folder started in.
    mainWindow.setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    window.handlers().closing = [&mainWindow] { mainWindow.exit(); };

    mainWindow.start(appDir);
    window.show();

    const QString screenshot = screenshotFile(QApplication::arguments());
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(700, &window, [&window, screenshot] {
            window.grab().save(screenshot);
            window.close();
        });
    }
    return QApplication::exec();
}
