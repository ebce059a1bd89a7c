#include "engine/systems/SystemApplication.h"

#include <algorithm>

namespace vuna {

namespace {

// Returns the outcome digits of the marked columns of a match, in column order.
std::vector<char> markedDigits(const ForecastGrid& grid, int match) {
    std::vector<char> digits;
    for (int column = 0; column < kOutcomeCount; ++column) {
        if (grid.marked(match, column)) {
            digits.push_back(static_cast<char>('0' + outcomeDigit(column)));
        }
    }
    return digits;
}

// Replaces each outcome digit of a row by its image: image[column of the digit].
void mapRow(std::string& row, int n, const std::array<char, kOutcomeCount>& image) {
    for (int k = 0; k < n && 2 * k + 1 < static_cast<int>(row.size()); ++k) {
        char& digit = row[2 * k + 1];
        const int column = columnOfDigit(digit - '0');
        if (column >= 0) {
            digit = image[column];
        }
    }
}

char digitOfColumn(int column) {
    return static_cast<char>('0' + outcomeDigit(column));
}

}  // namespace

std::vector<int> assignKeys(int count, bool fixedMode, UniformSource& uniform) {
    std::vector<int> keys;
    std::vector<int> free;
    for (int key = 1; key <= count; ++key) {
        (fixedMode ? keys : free).push_back(key);
    }
    while (!free.empty()) {
        const double r = uniform.next();
        const auto size = static_cast<int>(free.size());
        const int pick = std::clamp(static_cast<int>(r * size), 0, size - 1);
        keys.push_back(free[pick]);
        free.erase(free.begin() + pick);
    }
    return keys;
}

SystemRows applySystem(const ReductionSystem& system, const ForecastGrid& grid,
                       const std::vector<int>& doubleKeys, const std::vector<int>& tripleKeys) {
    SystemRows rows;
    std::size_t doubleIndex = 0;
    std::size_t tripleIndex = 0;
    for (int match = 0; match < kMatchCount; ++match) {
        const std::vector<char> digits = markedDigits(grid, match);
        std::string& row = rows[match];
        row.reserve(2 * system.lineCount);
        if (digits.size() == 2) {
            const std::string& pattern = system.doublePatterns[doubleKeys[doubleIndex++] - 1];
            for (const char symbol : pattern) {
                row += ' ';
                row += symbol == '3' ? digits[0] : digits[1];
            }
        } else if (digits.size() == 3) {
            const std::string& pattern = system.triplePatterns[tripleKeys[tripleIndex++] - 1];
            for (const char symbol : pattern) {
                row += ' ';
                row += symbol;
            }
        } else if (digits.size() == 1) {
            for (int k = 0; k < system.lineCount; ++k) {
                row += ' ';
                row += digits[0];
            }
        }
    }
    return rows;
}

void favouriteMapping(SystemRows& rows, int n, const ForecastGrid& grid, const FavouriteMarks& favourites) {
    for (int match = 0; match < kMatchCount; ++match) {
        const int marks = grid.markCount(match);
        if (marks < 2 || favourites.countInMatch(match) == 0) {
            continue;
        }
        const int favourite = favourites.columnOf(match, kFavourite);
        if (marks == 2) {
            // Exchange the two outcomes unless the favourite already stands for "3".
            int first = 0;
            while (!grid.marked(match, first)) {
                ++first;
            }
            if (favourite == first) {
                continue;
            }
            int second = first + 1;
            while (!grid.marked(match, second)) {
                ++second;
            }
            std::array<char, kOutcomeCount> image = {digitOfColumn(0), digitOfColumn(1), digitOfColumn(2)};
            image[first] = digitOfColumn(second);
            image[second] = digitOfColumn(first);
            mapRow(rows[match], n, image);
            continue;
        }
        if (favourite < 0) {
            continue;  // a rival alone names no favourite: the symbols keep their plain meaning
        }
        // Symbols "1", "2", "0" sit in columns 0, 2, 1; their images are favourite, rival, the third.
        const int rival = favourites.columnOf(match, kRival);
        int imageOf2 = 0;
        int imageOf0 = 0;
        if (rival >= 0) {
            imageOf2 = rival;
            imageOf0 = 3 - favourite - rival;
        } else {
            // With the favourite alone: "1" -> favourite, and "2"/"0" by a fixed table.
            // By the favourite's column: "2" becomes "2", "1", "1" and "0" becomes "0", "2", "0".
            static constexpr int kImageOf2[kOutcomeCount] = {2, 0, 0};
            static constexpr int kImageOf0[kOutcomeCount] = {1, 2, 1};
            imageOf2 = kImageOf2[favourite];
            imageOf0 = kImageOf0[favourite];
        }
        std::array<char, kOutcomeCount> image{};
        image[0] = digitOfColumn(favourite);
        image[2] = digitOfColumn(imageOf2);
        image[1] = digitOfColumn(imageOf0);
        mapRow(rows[match], n, image);
    }
}

std::string listTextOfRows(const SystemRows& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row;
        text += "\r\n";
    }
    return text;
}

}  // namespace vuna
