#include "support/SheetNotation.h"

#include <sstream>

namespace vuna::test {

ForecastSheet sheetOf(const std::string& groups) {
    ForecastSheet sheet;
    std::stringstream in(groups);
    std::string group;
    for (int match = 0; match < kMatchCount && std::getline(in, group, ','); ++match) {
        int column = -1;
        for (const char c : group) {
            if (c == '*' || c == '+') {
                sheet.favourites.set(match, column, c == '*' ? kFavourite : kRival);
            } else {
                column = columnOfDigit(c - '0');
                sheet.grid.set(match, column, true);
            }
        }
    }
    return sheet;
}

}  // namespace vuna::test
