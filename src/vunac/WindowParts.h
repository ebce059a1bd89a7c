#pragma once

#include "surface/Form.h"
#include "vunac/ControlLayout.h"

namespace vunac {

// The controls and services the analysis window works with (its `place` narrows the menu column and
// widens the canvas for the ranking screen), and the events it takes.
using WindowParts = vuna::FormParts<ControlId>;
using WindowEvents = vuna::FormEvents<ControlId>;
using PlaceControl = decltype(WindowParts::place);
using vuna::kLeftButton;
using vuna::kRightButton;

}  // namespace vunac
