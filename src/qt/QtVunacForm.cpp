#include "qt/QtVunacForm.h"

namespace vunac {

vuna::QtFormDescription formDescription() {
    vuna::QtFormDescription form;
    form.outerWidth = kWindowWidth;
    form.outerHeight = kWindowHeight;
    form.caption = std::string(kWindowCaption);
    form.background = vuna::colours::kGrey;
    form.defaultFontPoints = kWindowFontPoints;
    for (const ControlSpec& spec : controlLayout()) {
        vuna::QtControlDescription d;
        d.id = static_cast<int>(spec.id);
        d.name = std::string(spec.name);
        d.kind =
            spec.kind == ControlKind::kPicture ? vuna::QtControlKind::kPicture : vuna::QtControlKind::kButton;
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
        form.controls.push_back(std::move(d));
    }
    return form;
}

WindowParts windowParts(vuna::QtFormWindow& window, vuna::Platform& platform) {
    WindowParts parts;
    for (const auto& [id, picture] : window.pictures())
        parts.pictures[static_cast<ControlId>(id)] = picture;
    for (const auto& [id, control] : window.controls())
        parts.controls[static_cast<ControlId>(id)] = control;
    parts.place = [&window](ControlId id, int left, int top, int width, int height) {
        window.place(static_cast<int>(id), left, top, width, height);
    };
    parts.platform = &platform;
    return parts;
}

void connectEvents(vuna::QtFormWindow& window, WindowEvents& events) {
    vuna::QtFormHandlers& handlers = window.handlers();
    handlers.mouseDown = [&events](int id, int button, int x, int y) {
        events.mouseDown(static_cast<ControlId>(id), button, x, y);
    };
    handlers.click = [&events](int id) { events.click(static_cast<ControlId>(id)); };
}

}  // namespace vunac
