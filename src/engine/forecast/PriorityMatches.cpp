#include "engine/forecast/PriorityMatches.h"

namespace vuna {

int PriorityMatches::numberOf(int match) const {
    for (int i = 0; i < count && i < 3; ++i) {
        if (matches[i] == match + 1)
            return i + 1;
    }
    return 0;
}

bool PriorityMatches::add(int match) {
    if (full() || numberOf(match) != 0)
        return false;
    matches[count] = static_cast<std::uint8_t>(match + 1);
    ++count;
    return true;
}

}  // namespace vuna
