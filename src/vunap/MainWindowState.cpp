#include "vunap/MainWindowState.h"

#include "engine/files/TextFile.h"

namespace vunap {

std::string WindowContext::appFile(const std::string& name) const {
    return vuna::joinPath(appDir, name);
}

void WindowContext::playSound(int n) const {
    parts.platform->playSound(appFile("S" + std::to_string(n) + ".WAV"), true);
}

void takeSnapshot(MainWindowState& state) {
    const ForecastDocument& doc = state.document;
    Snapshot& snap = state.conversion.snapshot;
    snap.savedSlots = doc.lineSlots;
    snap.pageCount = doc.pageCount;
    snap.shortReport = state.conversion.shortReport;
    snap.listKind = doc.listKind;
    snap.sheet = doc.sheet;
    snap.openedName = doc.openedName;
    snap.stats = state.conversion.stats;
    snap.hLevel = state.settings.hLevel;
    snap.favouriteLevel = state.settings.favouriteLevel;
    snap.fixedMode = state.settings.fixedMode;
    snap.counts = doc.counts;
    snap.listText = state.listText();
    state.textBox(ControlId::T3).setText(snap.listText);
}

}  // namespace vunap
