#include "qt/QtVunacForm.h"

#include "qt/QtFormBinding.h"

namespace vunac {

vuna::QtFormDescription formDescription() {
    vuna::QtFormDescription form = vuna::describeForm(controlLayout());
    form.outerWidth = kWindowWidth;
    form.outerHeight = kWindowHeight;
    form.caption = std::string(kWindowCaption);
    form.background = vuna::colours::kGrey;
    form.defaultFontPoints = kWindowFontPoints;
    return form;
}

}  // namespace vunac
