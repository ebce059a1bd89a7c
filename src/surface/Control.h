#pragma once

#include <string>

#include "surface/Colour.h"

namespace vuna {

// A button or label whose caption and visibility the window logic changes.
class Control {
public:
    virtual ~Control() = default;
    virtual void setCaption(const std::string& utf8) = 0;
    virtual std::string caption() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
    virtual void setBackground(Rgb colour) = 0;
    virtual Rgb background() const = 0;
};

// The window itself: its outer size in pixels.
class WindowFrame {
public:
    virtual ~WindowFrame() = default;
    virtual void setOuterSize(int width, int height) = 0;
    virtual int outerHeight() const = 0;
    // The colour of the window's own background, behind its controls.
    virtual void setBackground(Rgb colour) = 0;
    virtual Rgb background() const = 0;
};

}  // namespace vuna
