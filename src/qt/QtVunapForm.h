#pragma once

#include "qt/QtFormDescription.h"
#include "qt/QtFormWindow.h"
#include "vunap/WindowParts.h"

namespace vunap {

// The main window's form: its layout table with the looks the table leaves to the desktop (the list
// box read-only with a horizontal scroll bar, the help button's picture, the spreadsheet icon).
vuna::QtFormDescription formDescription();

// The parts of a built main window, for the window logic.
WindowParts windowParts(vuna::QtFormWindow& window, vuna::Platform& platform);

// Sends the built window's events to the window logic.
void connectEvents(vuna::QtFormWindow& window, WindowEvents& events);

}  // namespace vunap
