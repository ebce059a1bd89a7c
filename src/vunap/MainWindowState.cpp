#include "vunap/MainWindowState.h"

#include "engine/files/TextFile.h"

namespace vunap {

std::string MainWindowState::appFile(const std::string& name) const {
    return vuna::joinPath(appDir, name);
}

void MainWindowState::playSound(int n) const {
    parts.platform->playSound(appFile("S" + std::to_string(n) + ".WAV"), true);
}

}  // namespace vunap
