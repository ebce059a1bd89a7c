#pragma once

#include "surface/Form.h"
#include "vunap/ControlLayout.h"

namespace vunap {

// The controls and services the main window works with, and the events it takes.
using WindowParts = vuna::FormParts<ControlId>;
using WindowEvents = vuna::FormEvents<ControlId>;
using vuna::kLeftButton;
using vuna::kRightButton;

}  // namespace vunap
