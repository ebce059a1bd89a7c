#pragma once

#include <string>

#include "engine/files/Settings.h"
#include "engine/forecast/ForecastSheet.h"
#include "engine/forecast/MarkCounts.h"
#include "engine/forecast/SingleList.h"
#include "vunap/WindowParts.h"

namespace vunap {

enum class WorkMode { kForecast = 0, kWinCheck = 1 };

// Window-wide state of the main program, shared by its screen areas.
struct MainWindowState {
    explicit MainWindowState(const WindowParts& parts) : parts(parts) {}

    vuna::Surface& picture(ControlId id) const { return *parts.pictures.at(id); }
    vuna::TextBox& textBox(ControlId id) const { return *parts.textBoxes.at(id); }
    vuna::Control& control(ControlId id) const { return *parts.controls.at(id); }
    vuna::Platform& platform() const { return *parts.platform; }
    // A file of the application folder.
    std::string appFile(const std::string& name) const;
    // Plays sound n of the application folder without waiting.
    void playSound(int n) const;

    WindowParts parts;
    std::string appDir;
    std::string programDir;  // where the programs themselves are installed
    std::string userGuide;   // the installed user guide, for the help button
    WorkMode workMode = WorkMode::kForecast;
    bool busy = false;
    bool duplicateView = false;
    bool clickInfo = false;
    bool listReady = false;
    int currentPage = 1;
    int pageCount = 1;
    int lineCounter = 1;
    int listKind = 0;
    vuna::Settings settings;
    vuna::ForecastSheet sheet;
    vuna::MarkCounts counts;
    vuna::LineSlots slots;
};

}  // namespace vunap
