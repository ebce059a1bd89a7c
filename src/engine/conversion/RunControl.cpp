#include "engine/conversion/RunControl.h"

namespace vuna {

bool RunControl::progress(int, long long) {
    return false;
}

bool RunControl::poll() {
    return false;
}

}  // namespace vuna
