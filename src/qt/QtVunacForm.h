#pragma once

#include "qt/QtFormDescription.h"
#include "qt/QtFormWindow.h"
#include "vunac/WindowParts.h"

namespace vunac {

// The analysis window's form, from its layout table.
vuna::QtFormDescription formDescription();

// The parts of a built analysis window, for the window logic; `place` moves and sizes the widgets.
WindowParts windowParts(vuna::QtFormWindow& window, vuna::Platform& platform);

// Sends the built window's events to the window logic.
void connectEvents(vuna::QtFormWindow& window, WindowEvents& events);

}  // namespace vunac
