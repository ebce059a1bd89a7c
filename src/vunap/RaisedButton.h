#pragma once

#include "surface/Surface.h"

namespace vunap {

// Draws a drawn button raised: the face, a light grey outline one pixel inside it, dark green along the
// inner bottom and right edges and black along the outer ones.
void drawRaisedButton(vuna::Surface& surface, int x, int y, int w, int h, vuna::Rgb face);

}  // namespace vunap
