#include "qt/QtVunacForm.h"

#include "qt/QtFormBinding.h"
#include "qt/QtWindowFrame.h"

namespace vunac {

vuna::QtFormDescription formDescription() {
    vuna::QtFormDescription form = vuna::describeForm(controlLayout());
    // The analysis window's size is its inside: the menu column and the canvas fill it with a margin of
    // 6-8 pixels on every side, and the canvas's lowest rows carry the list's summary line.
    form.outerWidth = kWindowWidth + vuna::QtWindowFrame::kFrameWidth;
    form.outerHeight = kWindowHeight + vuna::QtWindowFrame::kFrameHeight;
    form.caption = std::string(kWindowCaption);
    form.background = vuna::colours::kGrey;
    form.defaultFontPoints = kWindowFontPoints;
    return form;
}

}  // namespace vunac
