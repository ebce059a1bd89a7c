#pragma once

#include <memory>
#include <string>

#include "vunap/WindowParts.h"

namespace vunap {

struct MainWindowState;
struct MainWindowAreas;

// The main program's window: owns all its state and routes every event to the screen area it concerns.
class MainWindow : public WindowEvents {
public:
    explicit MainWindow(const WindowParts& parts);
    ~MainWindow() override;

    // Where the programs are installed (the analysis program is started from there); the application
    // folder when not set.
    void setProgramFolder(const std::string& folder);
    // The installed user guide, opened by the help button where the application folder has no help
    // program.
    void setUserGuide(const std::string& path);
    // The window's load: sizes the window, reads the settings from `appDir` and draws every area.
    void start(const std::string& appDir);
    // The window's unload: writes the settings and plays the closing sound to its end.
    void exit();
    // Says in the message area that the settings cannot be saved (the application folder is not
    // writable).
    void warnSettingsNotSaved();

    void mouseDown(ControlId control, int button, int x, int y) override;
    void click(ControlId control) override;
    void mouseMove(ControlId control, int x, int y) override;
    void mouseOverWindow() override;

    // A press on command button CB1(index).
    void commandButton(int index);
    // The clear button.
    void clearAll();
    // "ストック" in forecast mode, "当選判定" in win-check mode.
    void stockOrCheck();
    // "■": the settings panel.
    void openSettings();
    // "印刷" (kind 0) and "マーク印刷" (kind 1): the print confirmation panel.
    void openPrintPanel(int kind);

    MainWindowState& state();

private:
    void countMarks();
    void spreadsheetPress(int button);
    void showHintFor(ControlId control);

    std::unique_ptr<MainWindowState> m_state;
    std::unique_ptr<MainWindowAreas> m_areas;
};

}  // namespace vunap
