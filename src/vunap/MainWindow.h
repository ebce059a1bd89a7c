#pragma once

#include <memory>
#include <string>

#include "vunap/WindowParts.h"

namespace vunap {

class MainWindowState;

// The main program's window: owns all its state and routes every event to the screen area it concerns.
class MainWindow : public WindowEvents {
public:
    explicit MainWindow(const WindowParts& parts);
    ~MainWindow() override;

    // The window's load: places nothing itself (the backend has laid out the controls), reads the
    // settings from `appDir` and draws every area.
    void start(const std::string& appDir);
    // The window's unload: writes the settings and plays the closing sound to its end.
    void exit();

    void mouseDown(ControlId control, int button, int x, int y) override;
    void click(ControlId control) override;
    void mouseMove(ControlId control, int x, int y) override;
    void mouseOverWindow() override;

    MainWindowState& state();

private:
    std::unique_ptr<MainWindowState> m_state;
};

}  // namespace vunap
