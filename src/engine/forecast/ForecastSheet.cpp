#include "engine/forecast/ForecastSheet.h"

namespace vuna {

void ForecastSheet::clearFavourites() {
    favourites.clear();
    priority.clear();
    priorityColumn = {};
}

void ForecastSheet::clear() {
    grid.clear();
    clearFavourites();
}

void ForecastSheet::toggleCell(int match, int column) {
    grid.toggle(match, column);
    clearFavourites();
}

RightPressEffect ForecastSheet::markFavourite(int match, int column, bool& rowChanged) {
    rowChanged = false;
    if (!grid.marked(match, column)) {
        clearFavourites();
        return RightPressEffect::kClearedFavourites;
    }
    if (grid.markCount(match) < 2)
        return RightPressEffect::kNothing;
    if (favourites.at(match, column) == kNoMark) {
        const int given = favourites.countInMatch(match);
        if (given < 2) {
            favourites.set(match, column, given == 0 ? kFavourite : kRival);
            rowChanged = true;
        }
    } else {
        rowChanged = true;
    }
    if (priority.numberOf(match) == 0 && priority.add(match)) {
        priorityColumn[match] = static_cast<std::uint8_t>(column + 1);
    }
    return RightPressEffect::kMatchMarked;
}

void ForecastSheet::setResult(int match, int column) {
    grid.clearMatch(match);
    grid.set(match, column, true);
    clearFavourites();
}

void ForecastSheet::clearResult(int match) {
    grid.clearMatch(match);
}

void ForecastSheet::markColumn(int column) {
    grid.setColumn(column, true);
}

void ForecastSheet::clearColumn(int column) {
    grid.setColumn(column, false);
    clearFavourites();
}

}  // namespace vuna
