#include "engine/results/SelectionMarks.h"

namespace vuna {

int SelectionMarks::count(int from, int to) const {
    int n = 0;
    for (int d = from; d <= to; ++d) {
        for (int m = 0; m < kMatchCount; ++m)
            n += marked(d, m) ? 1 : 0;
    }
    return n;
}

}  // namespace vuna
