#include "qt/QtVunapForm.h"

#include "qt/QtIcons.h"

namespace vunap {
namespace {

vuna::QtControlKind kindOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::kPicture:
            return vuna::QtControlKind::kPicture;
        case ControlKind::kLabel:
            return vuna::QtControlKind::kLabel;
        case ControlKind::kButton:
            return vuna::QtControlKind::kButton;
        case ControlKind::kTextBox:
            return vuna::QtControlKind::kTextBox;
        case ControlKind::kSpreadsheetIcon:
            return vuna::QtControlKind::kIconButton;
    }
    return vuna::QtControlKind::kPicture;
}

}  // namespace

vuna::QtFormDescription formDescription() {
    vuna::QtFormDescription form;
    form.outerWidth = kWindowWidth;
    form.outerHeight = kWindowHeight;
    form.caption = std::string(kWindowCaption);
    form.background = vuna::colours::kMagenta;
    form.defaultFontPoints = 9;
    for (const ControlSpec& spec : controlLayout()) {
        vuna::QtControlDescription d;
        d.id = static_cast<int>(spec.id);
        d.name = std::string(spec.name);
        d.kind = kindOf(spec.kind);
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
        if (spec.id == ControlId::T1) {
            d.readOnly = true;
            d.horizontalScroll = true;
            // The list's rows lie 12 pixels apart beside the match numbers, and its lines are a blank
            // and a digit, 10 pixels, wide under the ruler that marks every tenth line.
            d.fontPoints = 8.25;
            d.digitPairWidth = 10;
        }
        if (spec.id == ControlId::CB1_5)
            d.icon = vuna::helpIcon();
        if (spec.kind == ControlKind::kSpreadsheetIcon)
            d.icon = vuna::spreadsheetIcon();
        form.controls.push_back(std::move(d));
    }
    return form;
}

WindowParts windowParts(vuna::QtFormWindow& window, vuna::Platform& platform) {
    WindowParts parts;
    for (const auto& [id, picture] : window.pictures())
        parts.pictures[static_cast<ControlId>(id)] = picture;
    for (const auto& [id, box] : window.textBoxes())
        parts.textBoxes[static_cast<ControlId>(id)] = box;
    for (const auto& [id, control] : window.controls())
        parts.controls[static_cast<ControlId>(id)] = control;
    parts.frame = &window.frame();
    parts.platform = &platform;
    return parts;
}

void connectEvents(vuna::QtFormWindow& window, WindowEvents& events) {
    vuna::QtFormHandlers& handlers = window.handlers();
    handlers.mouseDown = [&events](int id, int button, int x, int y) {
        events.mouseDown(static_cast<ControlId>(id), button, x, y);
    };
    handlers.click = [&events](int id) { events.click(static_cast<ControlId>(id)); };
    handlers.mouseMove = [&events](int id, int x, int y) {
        events.mouseMove(static_cast<ControlId>(id), x, y);
    };
    handlers.mouseOverWindow = [&events] { events.mouseOverWindow(); };
}

}  // namespace vunap
