#include "engine/forecast/FavouriteMarks.h"

namespace vuna {

int FavouriteMarks::countInMatch(int match) const {
    int count = 0;
    for (int c = 0; c < kOutcomeCount; ++c)
        count += m_cells[match][c] != kNoMark ? 1 : 0;
    return count;
}

int FavouriteMarks::columnOf(int match, FavouriteMark mark) const {
    for (int c = 0; c < kOutcomeCount; ++c) {
        if (m_cells[match][c] == mark)
            return c;
    }
    return -1;
}

}  // namespace vuna
