#pragma once

#include <functional>
#include <map>

#include "surface/Control.h"
#include "surface/Platform.h"
#include "surface/Surface.h"
#include "vunac/ControlLayout.h"

namespace vunac {

// Moves and sizes a control, in window pixels; the ranking screen narrows the menu column and widens the
// canvas.
using PlaceControl = std::function<void(ControlId control, int left, int top, int width, int height)>;

// The controls and services the analysis window works with, made by the backend (Qt or in-memory) from
// the control layout.
struct WindowParts {
    std::map<ControlId, vuna::Surface*> pictures;  // P1 and P2
    std::map<ControlId, vuna::Control*> controls;  // C1
    PlaceControl place;
    vuna::Platform* platform = nullptr;
};

// Mouse buttons as the events deliver them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// The events a backend delivers to the analysis window, in the control's own pixel coordinates.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    // A mouse button went down on a picture.
    virtual void mouseDown(ControlId control, int button, int x, int y) = 0;
    // A button was clicked (left button pressed and released on it).
    virtual void click(ControlId control) = 0;
};

}  // namespace vunac
