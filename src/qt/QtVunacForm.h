#pragma once

#include "qt/QtFormDescription.h"
#include "vunac/WindowParts.h"

namespace vunac {

// The analysis window's form, from its layout table.
vuna::QtFormDescription formDescription();

}  // namespace vunac
