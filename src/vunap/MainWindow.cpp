#include "vunap/MainWindow.h"

#include "vunap/MainWindowState.h"

namespace vunap {

MainWindow::MainWindow(const WindowParts& parts) : m_state(std::make_unique<MainWindowState>(parts)) {}

MainWindow::~MainWindow() = default;

MainWindowState& MainWindow::state() { return *m_state; }

void MainWindow::start(const std::string& appDir) { m_state->appDir = appDir; }

void MainWindow::exit() {}

void MainWindow::mouseDown(ControlId, int, int, int) {}

void MainWindow::click(ControlId) {}

void MainWindow::mouseMove(ControlId, int, int) {}

void MainWindow::mouseOverWindow() {}

}  // namespace vunap
