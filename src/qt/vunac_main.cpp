#include <QApplication>
#include <QDir>

#include "qt/QtFonts.h"
#include "qt/QtFormBinding.h"
#include "qt/QtFormWindow.h"
#include "qt/QtPlatform.h"
#include "qt/QtScreenshot.h"
#include "qt/QtVunacForm.h"
#include "vunac/AnalysisWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vunac"));
    vuna::installFontSubstitutes();

    // The data files are read from the folder the program was started in.
    const std::string appDir = QDir::currentPath().toStdString();

    vuna::QtPlatform platform;
    vuna::QtFormWindow window(vunac::formDescription());
    window.move(vunac::kWindowLeft, vunac::kWindowTop);
    platform.setDialogParent(&window);
    vunac::AnalysisWindow analysis(vuna::formParts<vunac::ControlId>(window, platform));
    vuna::connectEvents(window, analysis);
    window.handlers().closing = [&analysis] {
        analysis.exit();
        QCoreApplication::processEvents();
    };

    analysis.start(appDir);
    window.show();

    vuna::scheduleScreenshot(window, QApplication::arguments());
    return QApplication::exec();
}
