#pragma once

#include "qt/QtFormDescription.h"
#include "vunap/WindowParts.h"

namespace vunap {

// The main window's form: its layout table with the looks the table leaves to the desktop (the list
// box read-only with a horizontal scroll bar, the help button's picture, the spreadsheet icon).
vuna::QtFormDescription formDescription();

}  // namespace vunap
