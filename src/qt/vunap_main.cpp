#include <QApplication>

#include "qt/QtFonts.h"
#include "qt/QtFormBinding.h"
#include "qt/QtFormWindow.h"
#include "qt/QtPlatform.h"
#include "qt/QtProgramStart.h"
#include "qt/QtScreenshot.h"
#include "qt/QtVunapForm.h"
#include "vunap/MainWindow.h"

int main(int argc, char** argv) {
    vuna::QtProgramStart start("vunap");
    if (const auto code = start.answerWithoutWindow(argc, argv))
        return *code;
    QApplication app(argc, argv);
    if (const auto code = start.prepare())
        return *code;
    vuna::installFontSubstitutes();

    vuna::QtPlatform platform;
    vuna::QtFormWindow window(vunap::formDescription());
    platform.setDialogParent(&window);
    vunap::MainWindow mainWindow(vuna::formParts<vunap::ControlId>(window, platform));
    vuna::connectEvents(window, mainWindow);
    // The analysis program is installed beside this one; both work on the same application folder.
    mainWindow.setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    mainWindow.setUserGuide(start.userGuide());
    window.handlers().closing = [&mainWindow] { mainWindow.exit(); };

    mainWindow.start(start.folder().path());
    if (!start.folder().writable())
        mainWindow.warnSettingsNotSaved();
    window.show();

    vuna::scheduleScreenshot(window, start.options().screenshot);
    return QApplication::exec();
}
