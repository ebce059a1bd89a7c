#include "vunap/ConversionController.h"

#include "engine/conversion/LineCode.h"
#include "engine/conversion/SearchAvailability.h"
#include "engine/forecast/SingleList.h"
#include "vunap/WindowRunControl.h"

namespace vunap {
namespace {

using vuna::ConversionMethod;
using vuna::ConversionStatus;

constexpr const char* kTooManyLines =
    "変換後のシングルパターンが１５００を超えました。\r\n変換を中止します。";

}  // namespace

vuna::ConversionRequest ConversionController::request(ConversionMethod method) const {
    vuna::ConversionRequest r;
    r.method = method;
    r.sheet = m_state.document.sheet;
    r.params.hLevel = m_state.settings.hLevel;
    r.params.favouriteLevel = m_state.settings.favouriteLevel;
    r.params.fixedMode = m_state.settings.fixedMode != 0;
    r.params.limitMode = m_state.conversion.limitMode;
    r.params.lineCounter = m_state.conversion.lineCounter;
    r.params.searchDepth = m_state.settings.searchDepth;
    r.afterSearchConversion = m_state.conversion.lastKind == ConversionKind::kSearch;
    return r;
}

void ConversionController::panelPress(int button, int x, int y) {
    if (!vuna::isLeftOrRight(button) || m_state.workMode == WorkMode::kWinCheck)
        return;
    const PanelAction action = ConversionPanel::actionAt(button, x, y);
    if (action == PanelAction::kStop) {
        if (m_state.conversion.running) {
            requestStop();
            m_state.playSound(2);
            m_areas.panel.clearStopButton();
            return;
        }
    }
    if (m_state.busy)
        return;
    switch (action) {
        case PanelAction::kNamedSystems:
            runNamed();
            return;
        case PanelAction::kDuplicateView:
            openDuplicateView();
            return;
        case PanelAction::kToggleFixed:
        case PanelAction::kToggleLimit:
            toggle(action);
            return;
        case PanelAction::kCounterUp:
        case PanelAction::kCounterDown:
        case PanelAction::kFavouriteUp:
        case PanelAction::kFavouriteDown:
        case PanelAction::kLevelUp:
        case PanelAction::kLevelDown:
            if (m_areas.panel.step(action, button)) {
                m_areas.panel.drawValues();
                m_state.playSound(2);
                return;
            }
            break;  // a step out of range counts as a press elsewhere
        default:
            break;
    }
    startConversion(action, button);
}

void ConversionController::toggle(PanelAction action) {
    if (action == PanelAction::kToggleFixed)
        m_state.settings.fixedMode = m_state.settings.fixedMode != 0 ? 0 : 1;
    else
        m_state.conversion.limitMode = !m_state.conversion.limitMode;
    m_state.playSound(2);
    m_areas.panel.drawToggle(action);
}

void ConversionController::startConversion(PanelAction action, int button) {
    if (!vuna::gridReadyForConversion(m_state.document.sheet.grid)) {
        m_state.platform().refuse();
        return;
    }
    m_areas.panel.draw();
    const bool searchOk = m_state.conversion.availability.search;
    const bool right = button == kRightButton;
    switch (action) {
        case PanelAction::kProbability:
            if (searchOk)
                runEvaluation();
            else
                m_state.platform().refuse();
            break;
        case PanelAction::kB:
            m_state.conversion.lastKind = ConversionKind::kB;
            runSystem(right ? ConversionMethod::kBRight : ConversionMethod::kBLeft, action);
            break;
        case PanelAction::kNewB:
            m_state.conversion.lastKind = ConversionKind::kNewB;
            runSystem(right ? ConversionMethod::kNewBRight : ConversionMethod::kNewBLeft, action);
            break;
        case PanelAction::kA2:
        case PanelAction::kA3:
            // Without HOk the A buttons do nothing at all.
            if (searchOk)
                runSearch(action == PanelAction::kA2 ? ConversionMethod::kA2 : ConversionMethod::kA3, action,
                          right);
            break;
        case PanelAction::kH:
            if (searchOk)
                runSearch(right ? ConversionMethod::kImprovedH : ConversionMethod::kH, action, right);
            else
                m_state.platform().refuse();
            break;
        default:
            break;
    }
}

void ConversionController::beginRun() {
    ConversionState& c = m_state.conversion;
    m_state.busy = true;
    c.running = true;
    c.stopRequested = false;
    m_state.playSound(2);
    m_state.picture(ControlId::P2).fillBox(184, 0, 700, 80, vuna::paletteColour(14));
    m_areas.messages.showProgress(5, -1);
    m_areas.panel.drawStopButton();
}

vuna::ConversionOutcome ConversionController::run(const vuna::ConversionRequest& r) {
    WindowRunControl control(m_areas.messages, m_state.platform(), m_state.conversion);
    vuna::ConversionOutcome outcome =
        vuna::runConversion(r, m_state.platform().uniform(), m_state.platform().clock(), control);
    // Busy stays set until the run has unwound, so that input let through during the run can never start
    // a second one inside it.
    m_state.busy = false;
    m_state.conversion.running = false;
    return outcome;
}

void ConversionController::runSearch(ConversionMethod method, PanelAction frame, bool accuracyFirst) {
    ConversionState& c = m_state.conversion;
    ForecastDocument& doc = m_state.document;
    // The statistics (and the kind of list) shown now come back if the run is stopped.
    c.backup = {c.stats, doc.pageCount, doc.listKind};
    doc.listKind = 1;
    c.lastKind = ConversionKind::kSearch;
    m_areas.panel.drawPressedFrame(frame);
    vuna::ConversionRequest r = request(method);
    r.accuracyFirst = accuracyFirst;
    c.shortReport = false;
    beginRun();
    const vuna::ConversionOutcome outcome = run(r);
    switch (outcome.status) {
        case ConversionStatus::kFinished:
            c.stats = outcome.stats;
            m_areas.messages.showReport(c.stats, false);
            writeList(*outcome.newList, outcome.pageCount);
            break;
        case ConversionStatus::kTooManyLines:
            // The report of the list that was too long; the pattern list keeps its lines.
            c.stats = outcome.stats;
            m_areas.messages.showReport(c.stats, false);
            m_state.textBox(ControlId::T1).setText(kTooManyLines);
            doc.listReady = true;
            break;
        case ConversionStatus::kStopped:
            endStopped(true);
            break;
        case ConversionStatus::kRefused:
            m_state.platform().refuse();
            break;
    }
}

void ConversionController::runEvaluation() {
    ConversionState& c = m_state.conversion;
    m_areas.panel.drawPressedFrame(PanelAction::kProbability);
    c.shortReport = true;
    m_state.document.listKind = 1;
    vuna::ConversionRequest r = request(ConversionMethod::kEvaluate);
    r.list = vuna::lineCodesOfText(m_state.listText());
    beginRun();
    const vuna::ConversionOutcome outcome = run(r);
    if (outcome.status == ConversionStatus::kStopped) {
        endStopped(false);
        return;
    }
    c.stats = outcome.stats;
    m_areas.messages.showReport(c.stats, true);
}

void ConversionController::endStopped(bool restoreBackup) {
    ConversionState& c = m_state.conversion;
    ForecastDocument& doc = m_state.document;
    m_areas.panel.draw();
    m_areas.messages.clear();
    if (restoreBackup) {
        c.stats = c.backup.stats;
        doc.pageCount = c.backup.pageCount;
        doc.listKind = c.backup.listKind;
    }
    if (doc.counts.doubles + doc.counts.triples > 0) {
        if (doc.listKind == 1) {
            c.stats.endTime = -1;
            m_areas.messages.showReport(c.stats, c.shortReport);
        } else if (doc.listKind == 0) {
            m_areas.messages.showCountAndPrice();
        }
    }
}

void ConversionController::writeList(const std::vector<vuna::SingleLine>& lines, int pageCount) {
    ForecastDocument& doc = m_state.document;
    m_state.textBox(ControlId::T1).setText(vuna::listText(lines));
    doc.pageCount = pageCount;
    doc.currentPage = 1;
    if (m_state.duplicateView)
        resetLowerPage();
    m_state.playSound(1);
    m_areas.list.loadFromText(true);
    doc.listReady = true;
    m_areas.countMarks();
    m_areas.panel.updateAvailability();
    m_areas.panel.drawLevelArrows();
    m_areas.panel.drawValues();
}

void ConversionController::resetLowerPage() {
    m_state.document.currentPage = 1;
    m_state.duplicate.lowerPage = 1;
    DuplicateView view(m_state);
    view.drawLowerList();
    view.drawLowerPageIndicator();
}

void ConversionController::runSystem(ConversionMethod method, PanelAction frame) {
    ConversionState& c = m_state.conversion;
    ForecastDocument& doc = m_state.document;
    doc.listReady = false;
    doc.systemCode = {};
    vuna::RunControl plain;
    const vuna::ConversionOutcome outcome =
        vuna::runConversion(request(method), m_state.platform().uniform(), m_state.platform().clock(), plain);
    if (outcome.status != ConversionStatus::kFinished) {
        m_state.platform().refuse();
        return;
    }
    m_state.playSound(1);
    m_areas.panel.draw();
    m_areas.panel.drawPressedFrame(frame);
    c.shortReport = false;
    doc.listKind = 1;
    m_state.textBox(ControlId::T1).setText(vuna::listText(*outcome.newList));
    c.stats = outcome.stats;
    doc.systemCode = outcome.systemCode;
    doc.pageCount = outcome.pageCount;
    doc.listReady = true;
    doc.currentPage = 1;
    if (m_state.duplicateView)
        resetLowerPage();
    m_areas.list.loadFromText(true);
    m_areas.panel.drawLevelArrows();
    m_areas.panel.drawValues();
    m_areas.messages.showReport(c.stats, false);
}

void ConversionController::runNamed() {
    ConversionState& c = m_state.conversion;
    ForecastDocument& doc = m_state.document;
    doc.listReady = false;
    doc.systemCode = {};
    m_state.textBox(ControlId::T1).setText("");
    m_areas.panel.draw();
    // The evaluation after a named system takes a moment at most: it runs without STOP.
    vuna::RunControl plain;
    const vuna::ConversionOutcome outcome = vuna::runConversion(
        request(ConversionMethod::kNamed), m_state.platform().uniform(), m_state.platform().clock(), plain);
    if (outcome.status == ConversionStatus::kRefused) {
        m_state.platform().refuse();
        // The list text was emptied; the pattern list follows it, so both forms still agree.
        doc.pageCount = 1;
        doc.currentPage = 1;
        m_areas.list.loadFromText(true);
        return;
    }
    m_state.playSound(1);
    doc.pageCount = outcome.pageCount;
    doc.systemCode = outcome.systemCode;
    m_state.textBox(ControlId::T1).setText(vuna::listText(*outcome.newList));
    doc.listReady = true;
    doc.currentPage = 1;
    doc.listKind = 1;
    c.stats = outcome.stats;
    m_areas.messages.showReport(c.stats, c.shortReport);
    m_areas.list.loadFromText(true);
    m_areas.panel.drawLevelArrows();
}

void ConversionController::openDuplicateView() {
    // A refused press leaves the snapshot alone: the one taken when the view opened must survive a second
    // press inside the view.
    if (m_state.duplicateView || m_state.listText().empty() || !m_state.document.lineSlots.used(0)) {
        m_state.platform().refuse();
        return;
    }
    takeSnapshot(m_state);
    m_state.playSound(2);
    m_areas.panel.draw();
    m_areas.panel.drawPressedFrame(PanelAction::kDuplicateView);
    DuplicateView(m_state).open();
    m_state.document.currentPage = 1;
    m_areas.list.drawList(false);
}

void ConversionController::lowerBoxPress(int button, int x, int y) {
    if (!m_state.duplicateView || m_state.busy || !vuna::isLeftOrRight(button))
        return;
    DuplicateView view(m_state);
    const LowerAction action = view.actionAt(x, y);
    switch (action) {
        case LowerAction::kBack:
        case LowerAction::kSwapBack:
            closeDuplicateView(action == LowerAction::kSwapBack);
            break;
        case LowerAction::kPageBack:
        case LowerAction::kPageForward:
            if (!view.turnPage(action))
                return;
            m_state.playSound(2);
            view.drawLowerPageIndicator();
            m_state.document.currentPage = m_state.duplicate.lowerPage;
            m_areas.list.drawList(false);
            view.drawLowerList();
            break;
        case LowerAction::kNone:
            break;
    }
}

void ConversionController::closeDuplicateView(bool swapBack) {
    m_state.playSound(2);
    m_state.duplicate.lowerPage = 1;
    m_state.picture(ControlId::pi2).fillBox(0, 157, 705, 223, vuna::paletteColour(1));
    if (swapBack)
        m_areas.panel.updateAvailability();
    else
        m_areas.panel.draw();
    m_state.duplicateView = false;
    m_areas.list.normalLayout();
    if (!swapBack) {
        m_state.conversion.snapshot.savedSlots.clear();
        return;
    }
    DuplicateView(m_state).restoreSnapshot();
    m_areas.list.drawList(false);
    m_areas.list.loadFromText(false);
    m_areas.panel.draw();
    m_areas.sheet.drawGrid();
    m_areas.countMarks();
    showListReport();
}

void ConversionController::showListReport() {
    ForecastDocument& doc = m_state.document;
    ConversionState& c = m_state.conversion;
    if (doc.listKind == 0) {
        m_areas.messages.showCountAndPrice();
        return;
    }
    c.stats.wa5 = doc.counts.doubles;
    c.stats.ta5 = doc.counts.triples;
    c.stats.endTime = -1;
    m_areas.messages.showReport(c.stats, c.shortReport);
}

void ConversionController::requestStop() {
    m_state.conversion.stopRequested = true;
}

void ConversionController::panelHover(int x, int y) {
    if (m_state.workMode != WorkMode::kForecast || !m_state.clickInfo || m_state.duplicateView ||
        m_state.busy)
        return;
    if (const char* hint = ConversionPanel::hintAt(x, y))
        m_areas.messages.showHint(hint);
}

}  // namespace vunap
