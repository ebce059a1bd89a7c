#pragma once

#include "vunap/ConversionController.h"
#include "vunap/WinCheckArea.h"

namespace vunap {

// The mode switch MODD between forecasting and win checking. On the way in the forecast side is saved in
// the snapshot and the results entered last come back; on the way out a left press keeps the list as it
// now stands, a right press brings back the list, statistics and report of the snapshot.
class ModeSwitch {
public:
    ModeSwitch(MainWindowState& state, ConversionAreas areas, WinCheckArea& winCheck)
        : m_state(state), m_areas(areas), m_winCheck(winCheck) {}

    // A press on MODD.
    void press(int button);

private:
    void enterWinCheck();
    void leaveWinCheck(bool restoreSnapshot);
    void setWindowColours(vuna::Rgb colour);
    void keepList();
    void restoreList();

    MainWindowState& m_state;
    ConversionAreas m_areas;
    WinCheckArea& m_winCheck;
};

}  // namespace vunap
