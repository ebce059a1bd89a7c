#include <QApplication>
#include <QDir>

#include "qt/QtFonts.h"
#include "qt/QtFormBinding.h"
#include "qt/QtFormWindow.h"
#include "qt/QtPlatform.h"
#include "qt/QtScreenshot.h"
#include "qt/QtVunapForm.h"
#include "vunap/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vunap"));
    vuna::installFontSubstitutes();

    // The program's files live in the folder it was started in.
    const std::string appDir = QDir::currentPath().toStdString();

    vuna::QtPlatform platform;
    vuna::QtFormWindow window(vunap::formDescription());
    platform.setDialogParent(&window);
    vunap::MainWindow mainWindow(vuna::formParts<vunap::ControlId>(window, platform));
    vuna::connectEvents(window, mainWindow);
    // The analysis program is installed beside this one; both work on the folder started in.
    mainWindow.setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    window.handlers().closing = [&mainWindow] { mainWindow.exit(); };

    mainWindow.start(appDir);
    window.show();

    vuna::scheduleScreenshot(window, QApplication::arguments());
    return QApplication::exec();
}
