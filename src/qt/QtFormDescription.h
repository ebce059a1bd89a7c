#pragma once

#include <QIcon>
#include <string>
#include <vector>

#include "surface/Form.h"

namespace vuna {

// One control of a form: place and size in pixels, colours, font, caption and how it starts.
struct QtControlDescription {
    int id = 0;  // the program's own number for the control, handed back with every event
    std::string name;
    ControlKind kind = ControlKind::kPicture;
    int left = 0, top = 0, width = 0, height = 0;
    Rgb background = colours::kWhite;
    Rgb foreground = colours::kBlack;
    double fontPoints = 9;
    bool bold = false;
    std::string caption;  // a label's or button's caption, a text box's first text
    bool visible = true;
    bool transparent = false;       // labels: no background of their own
    bool readOnly = false;          // text boxes
    bool horizontalScroll = false;  // text boxes: no wrapping, a horizontal scroll bar
    int digitPairWidth = 0;         // text boxes: letters spaced so that a blank and a digit take
                                    // this many pixels (0 keeps the font's own spacing)
    QIcon icon;                     // buttons: a picture instead of (or with) the caption
};

// A whole window: outer size, caption, background and its controls from back to front.
struct QtFormDescription {
    int outerWidth = 0;
    int outerHeight = 0;
    std::string caption;
    Rgb background = colours::kGrey;
    double defaultFontPoints = 9;  // the font of text boxes
    std::vector<QtControlDescription> controls;
};

}  // namespace vuna
