#include "vunap/ModeSwitch.h"

#include "engine/forecast/SingleList.h"
#include "vunap/DuplicateView.h"
#include "vunap/SideColumn.h"

namespace vunap {
namespace {

constexpr ControlId kMarkLabels[] = {ControlId::Label1, ControlId::Label2, ControlId::Label3,
                                     ControlId::Label4_0, ControlId::Label4_1};
constexpr vuna::Rgb kHintBand{200, 200, 200};

}  // namespace

void ModeSwitch::press(int button) {
    if (m_state.busy || m_state.duplicateView || !vuna::isLeftOrRight(button))
        return;
    m_state.playSound(1);
    if (m_state.workMode == WorkMode::kForecast)
        enterWinCheck();
    else
        leaveWinCheck(button == kRightButton);
}

void ModeSwitch::setWindowColours(vuna::Rgb colour) {
    m_state.parts.frame->setBackground(colour);
    for (ControlId label : kMarkLabels)
        m_state.control(label).setBackground(colour);
}

void ModeSwitch::enterWinCheck() {
    MainWindowState& s = m_state;
    s.workMode = WorkMode::kWinCheck;
    setWindowColours(vuna::paletteColour(1));
    s.picture(ControlId::pi2).fillBoxBy(150, 172, 430, 12, kHintBand);
    vuna::Surface& panel = s.picture(ControlId::P2);
    panel.setBackground(vuna::paletteColour(15));
    panel.setBold(false);
    panel.clear();
    s.control(ControlId::PC1_3).setVisible(true);
    s.control(ControlId::CB1_1).setCaption("当選判定");
    s.control(ControlId::L1).setVisible(false);
    drawModeCaption(s.picture(ControlId::pxx), s.workMode);
    m_winCheck.reset();
    takeSnapshot(s);
    // The results entered last come back; the favourite marks stay in the model until the first press.
    s.document.sheet.grid = s.winCheck.resultGrid;
    m_areas.sheet.drawCellsOnly();
}

void ModeSwitch::leaveWinCheck(bool restoreSnapshot) {
    MainWindowState& s = m_state;
    ForecastDocument& doc = s.document;
    const Snapshot& snap = s.conversion.snapshot;
    s.workMode = WorkMode::kForecast;
    setWindowColours(vuna::paletteColour(13));
    doc.listReady = false;
    m_winCheck.reset();
    vuna::Surface& panel = s.picture(ControlId::P2);
    panel.setBackground(vuna::paletteColour(14));
    panel.setBold(true);
    panel.setFontSize(9);
    // The hit counts must not stay behind the forecast side's message area.
    panel.clear();
    drawModeCaption(s.picture(ControlId::pxx), s.workMode);
    s.control(ControlId::PC1_3).setVisible(false);
    s.control(ControlId::CB1_1).setCaption("ストック");
    s.control(ControlId::L1).setVisible(true);
    s.winCheck.resultGrid = doc.sheet.grid;
    doc.sheet = snap.sheet;
    doc.counts = snap.counts;
    if (restoreSnapshot)
        restoreList();
    else
        keepList();
}

void ModeSwitch::keepList() {
    m_state.conversion.snapshot.savedSlots.clear();
    m_areas.list.drawHintSwitch();
    m_areas.panel.draw();
    m_areas.sheet.drawGrid();
    if (!m_state.listText().empty()) {
        m_areas.messages.showCountAndPrice();
        m_state.document.listKind = 0;
    }
}

void ModeSwitch::restoreList() {
    MainWindowState& s = m_state;
    ForecastDocument& doc = s.document;
    Snapshot& snap = s.conversion.snapshot;
    s.conversion.stats = snap.stats;
    s.settings.hLevel = static_cast<std::uint8_t>(snap.hLevel);
    s.settings.favouriteLevel = static_cast<std::uint8_t>(snap.favouriteLevel);
    s.settings.fixedMode = static_cast<std::uint8_t>(snap.fixedMode);
    doc.openedName = snap.openedName;
    drawOpenedName(s.picture(ControlId::L2), 8, 13, 9, doc.openedName);
    m_areas.list.drawHintSwitch();
    m_areas.panel.draw();
    m_areas.sheet.drawGrid();
    s.textBox(ControlId::T1).setText(snap.listText);
    doc.lineSlots = snap.savedSlots;
    snap.savedSlots.clear();
    doc.pageCount = snap.pageCount;
    doc.currentPage = 1;
    m_areas.list.loadFromText(false);
    m_areas.list.drawList(false);
    s.picture(ControlId::P2).fillBox(200, 10, 320, 20, vuna::paletteColour(14));
    doc.listKind = snap.listKind;
    s.conversion.shortReport = snap.shortReport;
    if (doc.listKind == 1 && doc.counts.doubles + doc.counts.triples > 0) {
        s.conversion.stats.endTime = -1;
        m_areas.messages.showReport(s.conversion.stats, s.conversion.shortReport);
    } else if (doc.listKind == 0 && !s.listText().empty()) {
        m_areas.messages.showCountAndPrice();
    }
}

}  // namespace vunap
