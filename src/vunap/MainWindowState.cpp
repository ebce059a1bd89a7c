#include "vunap/MainWindowState.h"

#include "engine/files/TextFile.h"

namespace vunap {

std::string WindowContext::appFile(const std::string& name) const {
    return vuna::joinPath(appDir, name);
}

void WindowContext::playSound(int n) const {
    parts.platform->playSound(appFile("S" + std::to_string(n) + ".WAV"), true);
}

}  // namespace vunap
