#pragma once

#include <map>

#include "surface/Control.h"
#include "surface/Platform.h"
#include "surface/Surface.h"
#include "surface/TextBox.h"
#include "vunap/ControlLayout.h"

namespace vunap {

// The controls and services a main window works with, made by the backend (Qt or in-memory) from the
// control layout.
struct WindowParts {
    std::map<ControlId, vuna::Surface*> pictures;   // every ControlKind::kPicture
    std::map<ControlId, vuna::TextBox*> textBoxes;  // every ControlKind::kTextBox
    std::map<ControlId, vuna::Control*> controls;   // buttons, labels and the spreadsheet icon
    vuna::WindowFrame* frame = nullptr;
    vuna::Platform* platform = nullptr;
};

// Mouse buttons as the events deliver them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// The events a backend delivers to a window, in the control's own pixel coordinates.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    // A mouse button went down on a control (pictures, buttons, labels).
    virtual void mouseDown(ControlId control, int button, int x, int y) = 0;
    // A button was clicked (left button pressed and released on it).
    virtual void click(ControlId control) = 0;
    // The mouse moved over a control; ControlId::pxx stands for nothing special, see mouseOverWindow.
    virtual void mouseMove(ControlId control, int x, int y) = 0;
    // The mouse moved over the window's own background.
    virtual void mouseOverWindow() = 0;
};

}  // namespace vunap
