#include <QApplication>

#include "qt/QtFonts.h"
#include "qt/QtFormBinding.h"
#include "qt/QtFormWindow.h"
#include "qt/QtPlatform.h"
#include "qt/QtProgramStart.h"
#include "qt/QtScreenshot.h"
#include "qt/QtVunacForm.h"
#include "vunac/AnalysisWindow.h"

int main(int argc, char** argv) {
    vuna::QtProgramStart start("vunac");
    if (const auto code = start.answerWithoutWindow(argc, argv))
        return *code;
    QApplication app(argc, argv);
    if (const auto code = start.prepare())
        return *code;
    vuna::installFontSubstitutes();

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

    // The analysis program writes nothing, so a folder it cannot write is no concern of it.
    analysis.start(start.folder().path());
    window.show();

    vuna::scheduleScreenshot(window, start.options().screenshot);
    return QApplication::exec();
}
