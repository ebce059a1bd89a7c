#pragma once

#include "engine/forecast/FavouriteMarks.h"
#include "engine/forecast/ForecastGrid.h"
#include "engine/forecast/PriorityMatches.h"

namespace vuna {

// What a right press on the sheet did, so that the window redraws just that.
enum class RightPressEffect {
    kClearedFavourites,  // the cell was unmarked: every mark and priority number is gone
    kNothing,            // a single or unmarked match: nothing changed
    kMatchMarked,        // the match's row may have changed; its priority number is to be shown
};

// The forecast sheet with its favourite, rival and priority marks, and the presses that change them.
struct ForecastSheet {
    ForecastGrid grid;
    FavouriteMarks favourites;
    PriorityMatches priority;
    PriorityColumn priorityColumn{};

    // Removes every favourite and rival mark and every priority number.
    void clearFavourites();
    // Empties grid and marks.
    void clear();

    // Left press while forecasting: toggles the cell and removes every favourite mark.
    void toggleCell(int match, int column);
    // Right press while forecasting: favourite, then rival, and the next priority number.
    // `rowChanged` says whether the match's cells must be redrawn.
    RightPressEffect markFavourite(int match, int column, bool& rowChanged);
    // Left press while entering results: the cell becomes the match's only mark.
    void setResult(int match, int column);
    // Right press while entering results: the match is emptied.
    void clearResult(int match);
    // Header left press: marks the column in every match; the favourite marks stay.
    void markColumn(int column);
    // Header right press: clears the column in every match and removes every favourite mark.
    void clearColumn(int column);

    bool operator==(const ForecastSheet&) const = default;
};

}  // namespace vuna
