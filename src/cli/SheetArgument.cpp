#include "cli/SheetArgument.h"

#include <vector>

#include "cli/CliErrors.h"
#include "cli/OptionParser.h"

namespace vuna::cli {
namespace {

std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

}  // namespace

ForecastSheet parseSheet(const std::string& text) {
    const std::vector<std::string> groups = splitOn(text, ',');
    if (groups.size() != kMatchCount) {
        throw BadInput("--sheet: expected 13 groups, got " + std::to_string(groups.size()));
    }
    ForecastSheet sheet;
    for (int m = 0; m < kMatchCount; ++m) {
        const std::string& group = groups[m];
        const std::string where = "--sheet: group " + std::to_string(m + 1) + " '" + group + "'";
        int lastColumn = -1;
        int favourites = 0;
        int rivals = 0;
        if (group.empty())
            throw BadInput(where + " is empty");
        for (char c : group) {
            if (c == '*' || c == '+') {
                if (lastColumn < 0 || sheet.favourites.at(m, lastColumn) != kNoMark) {
                    throw BadInput(where + ": a mark must follow a digit");
                }
                ++(c == '*' ? favourites : rivals);
                sheet.favourites.set(m, lastColumn, c == '*' ? kFavourite : kRival);
                continue;
            }
            const int column = columnOfDigit(c - '0');
            if (c < '0' || c > '9' || column < 0)
                throw BadInput(where + ": '" + std::string(1, c) + "' is not 1, 0 or 2");
            if (sheet.grid.marked(m, column))
                throw BadInput(where + ": digit " + std::string(1, c) + " repeated");
            sheet.grid.set(m, column, true);
            lastColumn = column;
        }
        if (favourites > 1 || rivals > 1)
            throw BadInput(where + ": more than one * or + in a group");
        if ((favourites > 0 || rivals > 0) && sheet.grid.markCount(m) < 2) {
            throw BadInput(where + ": a single cannot carry a mark");
        }
    }
    return sheet;
}

void applyPriority(const std::string& text, ForecastSheet& sheet) {
    const std::vector<std::string> entries = splitOn(text, ',');
    if (entries.size() > 3)
        throw BadInput("--priority: more than three matches");
    for (const std::string& entry : entries) {
        const std::string where = "--priority: entry '" + entry + "'";
        const std::size_t colon = entry.find(':');
        const int match = static_cast<int>(parseNumber(entry.substr(0, colon), 1, kMatchCount, where)) - 1;
        if (sheet.priority.numberOf(match) != 0)
            throw BadInput(where + ": match repeated");
        if (sheet.grid.markCount(match) < 2)
            throw BadInput(where + ": not a multiple match");
        int column = -1;
        if (colon == std::string::npos) {
            for (int c = kOutcomeCount - 1; c >= 0; --c) {
                if (sheet.grid.marked(match, c))
                    column = c;
            }
        } else {
            const std::string digit = entry.substr(colon + 1);
            column = digit.size() == 1 ? columnOfDigit(digit[0] - '0') : -1;
            if (column < 0 || !sheet.grid.marked(match, column)) {
                throw BadInput(where + ": the match does not mark outcome '" + digit + "'");
            }
        }
        sheet.priority.add(match);
        sheet.priorityColumn[match] = static_cast<std::uint8_t>(column + 1);
    }
}

}  // namespace vuna::cli
