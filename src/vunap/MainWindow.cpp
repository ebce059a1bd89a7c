#include "vunap/MainWindow.h"

#include <filesystem>

#include "engine/files/TextFile.h"
#include "vunap/HeaderArea.h"
#include "vunap/MainWindowState.h"
#include "vunap/MatchNameColumn.h"
#include "vunap/MessageArea.h"
#include "vunap/SheetArea.h"
#include "vunap/SideColumn.h"

namespace vunap {
namespace {

constexpr const char* kSpreadsheetName = "vuna収支.xls";
constexpr const char* kHelpProgram = "HELP.EXE";
constexpr const char* kAnalysisProgram = "vunac";
constexpr vuna::Rgb kFileNameBand{30, 150, 170};
// The settings panel does not open while the window is stretched for the duplicate view (8500 twips).
constexpr int kTallestForSettings = 8500 / 15;
constexpr const char* kUnreadableSettingsNotice = "設定.iniを読めないため、設定は保存しません。";

}  // namespace

struct MainWindowAreas {
    explicit MainWindowAreas(MainWindowState& state)
        : sheet(state), header(state, sheet), side(state), names(state), messages(state) {}
    SheetArea sheet;
    HeaderArea header;
    SideColumn side;
    MatchNameColumn names;
    MessageArea messages;
};

MainWindow::MainWindow(const WindowParts& parts)
    : m_state(std::make_unique<MainWindowState>(parts)),
      m_areas(std::make_unique<MainWindowAreas>(*m_state)) {
    m_state->textBox(ControlId::T2).onChange([this] {
        m_areas->names.showCard(m_state->textBox(ControlId::T2).text());
    });
}

MainWindow::~MainWindow() = default;

MainWindowState& MainWindow::state() {
    return *m_state;
}

void MainWindow::setProgramFolder(const std::string& folder) {
    m_state->programDir = folder;
}

void MainWindow::start(const std::string& appDir) {
    MainWindowState& s = *m_state;
    s.parts.frame->setOuterSize(kWindowWidth, kWindowHeight);
    s.appDir = appDir;
    s.currentPage = 1;
    s.pageCount = 1;
    s.lineCounter = 1;
    s.settings = vuna::Settings{};
    const vuna::SettingsLoad settingsLoad =
        vuna::loadSettingsFile(s.appFile(vuna::kSettingsFileName), s.settings);
    if (s.settings.rememberSettings == 0) {
        s.settings.hLevel = s.settings.startHLevel;
        s.settings.favouriteLevel = s.settings.startFavouriteLevel;
        s.settings.fixedMode = s.settings.startFixedMode;
    }
    m_areas->sheet.drawCellsOnly();
    s.textBox(ControlId::T2).setText(" \r\n");
    m_areas->side.drawEmpty();
    m_areas->header.draw();
    drawRuler(s.picture(ControlId::pt));
    drawModeCaption(s.picture(ControlId::pxx), s.workMode);
    // The defaults stand in for a file that could not be read; saving them would destroy it.
    if (settingsLoad.state == vuna::SettingsFileState::Unreadable)
        m_areas->messages.showNotice(kUnreadableSettingsNotice);
}

void MainWindow::exit() {
    MainWindowState& s = *m_state;
    if (s.settings.rememberSettings == 0) {
        s.settings.hLevel = s.settings.startHLevel;
        s.settings.favouriteLevel = s.settings.startFavouriteLevel;
        s.settings.fixedMode = s.settings.startFixedMode;
    }
    // A folder that cannot be written loses the settings, but the program still ends.
    vuna::saveSettingsFile(s.appFile(vuna::kSettingsFileName), s.settings);
    s.platform().playSound(s.appFile("S1.WAV"), false);
    s.platform().processPendingInput();
}

void MainWindow::countMarks() {
    m_state->counts = vuna::countMarks(m_state->sheet.grid);
    m_state->control(ControlId::L1).setCaption(vuna::markCaption(m_state->counts));
}

void MainWindow::mouseDown(ControlId control, int button, int x, int y) {
    switch (control) {
        case ControlId::P1:
            if (m_areas->sheet.press(button, x, y))
                countMarks();
            break;
        case ControlId::P5:
            if (m_areas->header.press(button, x))
                countMarks();
            break;
        case ControlId::OLE1:
            spreadsheetPress(button);
            break;
        default:
            break;
    }
}

void MainWindow::click(ControlId control) {
    const int index = commandButtonIndex(control);
    if (index >= 0)
        commandButton(index);
}

void MainWindow::commandButton(int index) {
    MainWindowState& s = *m_state;
    if (s.busy)
        return;
    try {
        switch (index) {
            case 0:
                if (s.duplicateView) {
                    s.platform().refuse();
                } else {
                    clearAll();
                }
                break;
            case 2:
                if (s.duplicateView)
                    s.platform().refuse();
                break;
            case 3:
                if (s.duplicateView || s.workMode == WorkMode::kWinCheck)
                    s.platform().refuse();
                break;
            case 4:
                if (s.parts.frame->outerHeight() > kTallestForSettings)
                    return;
                break;
            case 5:
                startProgram(s.appFile(kHelpProgram));
                s.playSound(2);
                break;
            case 6:
                startProgram(
                    vuna::joinPath(s.programDir.empty() ? s.appDir : s.programDir, kAnalysisProgram));
                break;
            default:
                break;
        }
    } catch (const std::exception&) {
        s.platform().refuse();
    }
}

void MainWindow::startProgram(const std::string& path) {
    if (!m_state->platform().startProgram(path, m_state->appDir)) {
        throw std::runtime_error("cannot start " + path);
    }
}

void MainWindow::clearAll() {
    MainWindowState& s = *m_state;
    s.playSound(2);
    s.listReady = false;
    s.sheet.priority.clear();
    m_areas->messages.clear();
    s.counts = {};
    s.currentPage = 1;
    s.pageCount = 1;
    s.picture(ControlId::pi2).clear();
    m_areas->side.drawEmpty();
    s.picture(ControlId::L2).fillBoxBy(0, 8, 93, 13, kFileNameBand);
    s.sheet.priorityColumn = {};
    s.textBox(ControlId::T1).setText("");
    if (s.workMode == WorkMode::kWinCheck)
        s.picture(ControlId::P2).clear();
    s.sheet.clear();
    m_areas->sheet.drawCellsOnly();
    s.control(ControlId::L1).setCaption("");
    s.slots.clear();
}

void MainWindow::spreadsheetPress(int button) {
    MainWindowState& s = *m_state;
    if (button != kLeftButton) {
        s.playSound(2);
        return;
    }
    const std::string path = s.appFile(kSpreadsheetName);
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        s.platform().openDocument(path);
}

void MainWindow::mouseMove(ControlId control, int, int) {
    const MainWindowState& s = *m_state;
    if (!s.clickInfo || s.busy || s.duplicateView)
        return;
    showHintFor(control);
}

void MainWindow::mouseOverWindow() {
    const MainWindowState& s = *m_state;
    if (!s.clickInfo || s.busy || s.duplicateView)
        return;
    m_areas->messages.clearHint();
}

void MainWindow::showHintFor(ControlId control) {
    const bool forecast = m_state->workMode == WorkMode::kForecast;
    MessageArea& messages = m_areas->messages;
    switch (control) {
        case ControlId::T1:
        case ControlId::T2:
        case ControlId::pi1:
            messages.clearHint();
            break;
        case ControlId::P5:
            if (forecast) {
                messages.showHint(
                    "左クリックは下記の縦一列をマーク：右クリックは下記の縦一列をクリアーします。");
            }
            break;
        case ControlId::MODD:
            if (!forecast) {
                messages.showHint(
                    "左クリックはこのままデータが移行します：右クリックはシングルモードのデータが復活");
            }
            break;
        case ControlId::FSL_0:
            if (forecast) {
                messages.showHint(
                    "右クリックは変換パターン自体を呼び出し瞬時に自動変換します。（同じマルチ数の時）");
            }
            break;
        case ControlId::FSL_1:
            if (forecast)
                messages.showHint("右クリックは変換パターン自体を保存します。");
            break;
        case ControlId::P1:
            messages.showHint(
                forecast ? "左クリックはマーク又はクリア：右クリックは本命対抗をセット(空欄は左記をクリア)"
                         : "左クリックはマーク：右クリックはクリアします");
            break;
        default:
            break;
    }
}

}  // namespace vunap
