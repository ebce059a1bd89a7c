#pragma once

#include <string>

#include "engine/files/Settings.h"
#include "engine/forecast/ForecastSheet.h"
#include "engine/forecast/SingleList.h"
#include "vunap/WindowParts.h"

namespace vunap {

enum class WorkMode { kForecast = 0, kWinCheck = 1 };

// Window-wide state of the main program.
struct MainWindowState {
    explicit MainWindowState(const WindowParts& parts) : parts(parts) {}

    WindowParts parts;
    std::string appDir;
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
    vuna::LineSlots slots;
};

}  // namespace vunap
