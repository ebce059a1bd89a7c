#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>

#include "qt/QtFonts.h"
#include "qt/QtFormWindow.h"
#include "qt/QtPlatform.h"
#include "qt/QtVunacForm.h"
#include "vunac/AnalysisWindow.h"

namespace {

// "--screenshot FILE": saves a picture of the started window and closes it, for the user guide.
QString screenshotFile(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--screenshot"));
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

}  // namespace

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
    vunac::AnalysisWindow analysis(vunac::windowParts(window, platform));
    vunac::connectEvents(window, analysis);
    window.handlers().closing = [&analysis] {
        analysis.exit();
        QCoreApplication::processEvents();
    };

    analysis.start(appDir);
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
