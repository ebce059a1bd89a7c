#pragma once

#include <string>

#include "engine/forecast/ForecastSheet.h"
#include "engine/forecast/MarkCounts.h"
#include "engine/forecast/SingleList.h"
#include "engine/systems/SystemCode.h"

namespace vunap {

// What the user works on: the sheet and its marks, the list in its matrix form (the text form is T1's
// text), where it came from and which page of it is shown.
struct ForecastDocument {
    vuna::ForecastSheet sheet;
    vuna::MarkCounts counts;  // W and T as shown in L1
    vuna::LineSlots lineSlots;
    std::string openedName;    // OpenedName: the forecast file opened last
    std::string winCheckName;  // WinCheckName: the name proposed for saving while checking wins
    int cardDraw = 0;          // CardDraw: the match card's draw number
    vuna::SystemCode systemCode;
    int listKind = 0;  // 0 plain list, 1 converted list with its statistics, 2 emptied after a stop
    bool listReady = false;
    int currentPage = 1;
    int pageCount = 1;
};

}  // namespace vunap
