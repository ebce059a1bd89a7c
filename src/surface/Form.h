#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string_view>

#include "surface/Colour.h"
#include "surface/Control.h"
#include "surface/Platform.h"
#include "surface/Surface.h"
#include "surface/TextBox.h"

namespace vuna {

// The kinds of control a program's window is laid out from.
enum class ControlKind { kPicture, kLabel, kButton, kTextBox, kIconButton };

// One control of a window: place and size in pixels, colours, font, caption and whether it starts
// visible. `Id` is the program's own enumeration of its controls; a layout lists them back to front.
template <typename Id>
struct ControlSpec {
    Id id;
    std::string_view name;
    ControlKind kind;
    int left, top, width, height;
    Rgb background;
    Rgb foreground;
    double fontPoints;
    bool bold;
    std::string_view caption;  // a label's or button's caption, a text box's first text
    bool visible;
    bool transparent = false;  // labels: no background of their own
};

// Returns the entry of control `id` in a layout; throws std::out_of_range when it has none.
template <typename Id>
const ControlSpec<Id>& findControl(std::span<const ControlSpec<Id>> layout, Id id) {
    for (const ControlSpec<Id>& spec : layout) {
        if (spec.id == id)
            return spec;
    }
    throw std::out_of_range("no such control");
}

// Hit regions are open intervals: "x 2-41" takes a press when 2 < x < 41.
constexpr bool between(int low, int value, int high) {
    return low < value && value < high;
}

// Mouse buttons as the events deliver them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
// The windows act on the left and right buttons only.
constexpr bool isLeftOrRight(int button) {
    return button == kLeftButton || button == kRightButton;
}

// The controls and services a window's logic works with, made by a backend (Qt or in-memory) from the
// layout.
template <typename Id>
struct FormParts {
    std::map<Id, Surface*> pictures;
    std::map<Id, TextBox*> textBoxes;
    std::map<Id, Control*> controls;  // buttons, labels and icon buttons
    WindowFrame* frame = nullptr;
    // Moves and sizes a control, in window pixels.
    std::function<void(Id control, int left, int top, int width, int height)> place;
    Platform* platform = nullptr;
};

// The events a backend delivers to a window's logic, in the control's own pixel coordinates.
template <typename Id>
class FormEvents {
public:
    virtual ~FormEvents() = default;
    // A mouse button went down on a control.
    virtual void mouseDown(Id control, int button, int x, int y) = 0;
    // A button was clicked (left button pressed and released on it).
    virtual void click(Id control) = 0;
    // The mouse moved over a control.
    virtual void mouseMove(Id, int, int) {}
    // The mouse moved over the window's own background.
    virtual void mouseOverWindow() {}
};

}  // namespace vuna
