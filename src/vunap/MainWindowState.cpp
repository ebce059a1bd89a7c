#include "vunap/MainWindowState.h"

#include "engine/files/TextFile.h"

namespace vunap {

std::string WindowContext::appFile(const std::string& name) const {
    return vuna::joinPath(appDir, name);
}

void WindowContext::playSound(int n) const {
    parts.platform->playSound(appFile("S" + std::to_string(n) + ".WAV"), true);
}

void closePopup(MainWindowState& state) {
    vuna::Surface& popup = state.picture(ControlId::P3);
    popup.clear();
    if (state.parts.place)
        state.parts.place(ControlId::P3, 406, 50, 200, 73);
    popup.setVisible(false);
    for (ControlId button : {ControlId::PC1_0, ControlId::PC1_1, ControlId::PC1_2})
        state.control(button).setVisible(false);
    state.busy = false;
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
