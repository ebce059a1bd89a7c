#include "RandomSheets.h"

#include <algorithm>

#include "engine/forecast/MarkCounts.h"

namespace vuna::testing {

ForecastSheet randomSheet(std::mt19937& random, int maxLines, bool marks) {
    std::uniform_int_distribution<int> roll(0, 99);
    while (true) {
        ForecastSheet sheet;
        long long lines = 1;
        for (int m = 0; m < kMatchCount; ++m) {
            const int r = roll(random);
            const int count = r < 50 ? 1 : r < 80 ? 2 : 3;
            std::array<int, 3> columns{0, 1, 2};
            std::shuffle(columns.begin(), columns.end(), random);
            for (int k = 0; k < count; ++k)
                sheet.grid.set(m, columns[k], true);
            lines *= count;
        }
        const MarkCounts counts = countMarks(sheet.grid);
        if (lines < 2 || lines > maxLines || 2 * counts.doubles + 3 * counts.triples > 28)
            continue;
        if (!marks)
            return sheet;
        for (int m = 0; m < kMatchCount; ++m) {
            if (sheet.grid.markCount(m) < 2)
                continue;
            std::vector<int> marked;
            for (int c = 0; c < 3; ++c) {
                if (sheet.grid.marked(m, c))
                    marked.push_back(c);
            }
            std::shuffle(marked.begin(), marked.end(), random);
            const int r = roll(random);
            if (r < 45) {
                sheet.favourites.set(m, marked[0], kFavourite);
                if (r < 25)
                    sheet.favourites.set(m, marked[1], kRival);
            } else if (r < 52) {
                // A rival without a favourite: the window never makes one, the sheet notation can.
                sheet.favourites.set(m, marked[0], kRival);
            }
            if (roll(random) < 35 && !sheet.priority.full()) {
                sheet.priority.add(m);
                sheet.priorityColumn[m] = static_cast<std::uint8_t>(marked[0] + 1);
            }
        }
        return sheet;
    }
}

}  // namespace vuna::testing
