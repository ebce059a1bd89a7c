#pragma once

#include <span>
#include <string>

#include "qt/QtFormDescription.h"
#include "qt/QtFormWindow.h"
#include "surface/Form.h"

namespace vuna {

// Returns the description of a program's window from its layout; the caller adds what only Qt needs.
template <typename Id>
QtFormDescription describeForm(std::span<const ControlSpec<Id>> layout) {
    QtFormDescription form;
    for (const ControlSpec<Id>& spec : layout) {
        QtControlDescription d;
        d.id = static_cast<int>(spec.id);
        d.name = std::string(spec.name);
        d.kind = spec.kind;
        d.left = spec.left;
        d.top = spec.top;
        d.width = spec.width;
        d.height = spec.height;
        d.background = spec.background;
        d.foreground = spec.foreground;
        d.fontPoints = spec.fontPoints;
        d.bold = spec.bold;
        d.caption = std::string(spec.caption);
        d.visible = spec.visible;
        d.transparent = spec.transparent;
        form.controls.push_back(std::move(d));
    }
    return form;
}

// Returns the window's controls as the program's logic takes them.
template <typename Id>
FormParts<Id> formParts(QtFormWindow& window, Platform& platform) {
    FormParts<Id> parts;
    for (const auto& [id, picture] : window.pictures())
        parts.pictures[static_cast<Id>(id)] = picture;
    for (const auto& [id, box] : window.textBoxes())
        parts.textBoxes[static_cast<Id>(id)] = box;
    for (const auto& [id, control] : window.controls())
        parts.controls[static_cast<Id>(id)] = control;
    parts.frame = &window.frame();
    parts.place = [&window](Id id, int left, int top, int width, int height) {
        window.place(static_cast<int>(id), left, top, width, height);
    };
    parts.platform = &platform;
    return parts;
}

// Sends the window's events to the program's logic.
template <typename Id>
void connectEvents(QtFormWindow& window, FormEvents<Id>& events) {
    QtFormHandlers& handlers = window.handlers();
    handlers.mouseDown = [&events](int id, int button, int x, int y) {
        events.mouseDown(static_cast<Id>(id), button, x, y);
    };
    handlers.click = [&events](int id) { events.click(static_cast<Id>(id)); };
    handlers.mouseMove = [&events](int id, int x, int y) { events.mouseMove(static_cast<Id>(id), x, y); };
    handlers.mouseOverWindow = [&events] { events.mouseOverWindow(); };
}

}  // namespace vuna
