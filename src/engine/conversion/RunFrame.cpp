#include "engine/conversion/RunFrame.h"

#include <cmath>

namespace vuna {
namespace {

bool sameMarks(const ForecastGrid& grid, int a, int b) {
    for (int c = 0; c < kOutcomeCount; ++c) {
        if (grid.marked(a, c) != grid.marked(b, c))
            return false;
    }
    return true;
}

// The digits (R1, R2, R3) of a match's outcomes by descending count.
std::array<int, 3> rankTriple(const OutcomeCounts& counts, const FavouriteMarks& favourites, int match) {
    const auto& n = counts[match];
    int high = 0;
    for (int c = 1; c < kOutcomeCount; ++c) {
        if (n[c] > n[high])
            high = c;
    }
    // The other two columns in their tie order.
    static constexpr int kTieOthers[3][2] = {{1, 2}, {2, 0}, {1, 0}};
    static constexpr int kRivalFirst[3] = {2, 0, 0};
    int first = kTieOthers[high][0];
    int second = kTieOthers[high][1];
    if (favourites.at(match, kRivalFirst[high]) == kRival) {
        first = kRivalFirst[high];
        second = 3 - high - first;
    }
    if (n[second] > n[first])
        std::swap(first, second);
    return {high + 1, first + 1, second + 1};
}

// The digits (G1, G2, G3) of the outcomes to be favoured in a match.
std::array<int, 3> targetTriple(const ForecastGrid& grid, const FavouriteMarks& favourites, int match) {
    const int favourite = favourites.columnOf(match, kFavourite);
    if (favourite < 0) {
        if (grid.marked(match, 0))
            return grid.marked(match, 2) ? std::array{1, 3, 2} : std::array{1, 2, 3};
        return {3, 2, 1};
    }
    static constexpr int kPairs[3][2] = {{2, 3}, {3, 1}, {2, 1}};
    int g2 = kPairs[favourite][0];
    int g3 = kPairs[favourite][1];
    const int firstColumn = g2 - 1;
    const int secondColumn = g3 - 1;
    const bool reverse = favourites.at(match, secondColumn) == kRival ||
                         (favourites.at(match, firstColumn) != kRival && !grid.marked(match, firstColumn));
    if (reverse)
        std::swap(g2, g3);
    return {favourite + 1, g2, g3};
}

}  // namespace

int favouriteMatchCount(const FavouriteMarks& favourites) {
    int count = 0;
    for (int m = 0; m < kMatchCount; ++m)
        count += favourites.countInMatch(m) > 0 ? 1 : 0;
    return count;
}

void relabelEquivalentMatches(const ForecastSheet& sheet, std::vector<LineCode>& kept,
                              UniformSource& random) {
    const ForecastGrid& grid = sheet.grid;
    std::array<int, kMatchCount> permutation{};
    for (int m = 0; m < kMatchCount; ++m)
        permutation[m] = m;
    for (int a = 0; a <= 11; ++a) {
        for (int b = 1; b <= 12; ++b) {
            if (b == a)
                continue;
            const bool equivalent = sheet.favourites.countInMatch(a) == 0 &&
                                    sheet.favourites.countInMatch(b) == 0 && grid.markCount(a) > 1 &&
                                    grid.markCount(a) == grid.markCount(b);
            if (!equivalent)
                continue;
            const double r = random.next();
            if (static_cast<int>(std::floor(10 * r)) <= 6)
                std::swap(permutation[a], permutation[b]);
        }
    }
    // For each target match m: the source match s and how its digit maps.
    std::array<std::array<int, 4>, kMatchCount> digitMap{};
    std::array<int, kMatchCount> source{};
    for (int s = 0; s < kMatchCount; ++s)
        source[permutation[s]] = s;
    for (int m = 0; m < kMatchCount; ++m) {
        const int s = source[m];
        digitMap[m] = {0, 1, 2, 3};
        if (grid.markCount(m) == 1 || grid.markCount(m) == 3 || sameMarks(grid, m, s))
            continue;
        int onlyInS = -1;
        int onlyInM = -1;
        for (int c = 0; c < kOutcomeCount; ++c) {
            if (grid.marked(s, c) && !grid.marked(m, c))
                onlyInS = c;
            if (grid.marked(m, c) && !grid.marked(s, c))
                onlyInM = c;
        }
        if (onlyInS < 0 || onlyInM < 0)
            continue;
        std::swap(digitMap[m][onlyInS + 1], digitMap[m][onlyInM + 1]);
    }
    for (LineCode& line : kept) {
        if (line == kNoLine)
            continue;
        LineCode rewritten = 0;
        for (int m = 0; m < kMatchCount; ++m)
            rewritten = withCodeDigit(rewritten, m, digitMap[m][codeDigit(line, source[m])]);
        line = rewritten;
    }
}

OutcomeCounts countOutcomes(const std::vector<LineCode>& kept) {
    OutcomeCounts counts{};
    for (LineCode line : kept) {
        if (line == kNoLine)
            continue;
        for (int m = 0; m < kMatchCount; ++m)
            ++counts[m][codeDigit(line, m) - 1];
    }
    return counts;
}

long long adjustForFavourites(const ForecastSheet& sheet, int favouriteLevel, std::vector<LineCode>& kept) {
    const int matchesMarked = favouriteMatchCount(sheet.favourites);
    const OutcomeCounts counts = countOutcomes(kept);
    std::array<std::array<int, 4>, kMatchCount> digitMap{};
    std::array<int, kMatchCount> favouriteDigit{};
    for (int m = 0; m < kMatchCount; ++m) {
        digitMap[m] = {0, 1, 2, 3};
        const int favourite = sheet.favourites.columnOf(m, kFavourite);
        favouriteDigit[m] = favourite < 0 ? 0 : favourite + 1;
        if (sheet.grid.markCount(m) < 2)
            continue;
        const auto rank = rankTriple(counts, sheet.favourites, m);
        const auto target = targetTriple(sheet.grid, sheet.favourites, m);
        for (int d = 1; d <= 3; ++d)
            digitMap[m][d] = d == rank[0] ? target[0] : d == rank[1] ? target[1] : target[2];
    }
    long long hits = 0;
    for (LineCode& line : kept) {
        if (line == kNoLine)
            continue;
        LineCode rewritten = 0;
        int h = 0;
        for (int m = 0; m < kMatchCount; ++m) {
            const int digit = digitMap[m][codeDigit(line, m)];
            rewritten = withCodeDigit(rewritten, m, digit);
            h += digit == favouriteDigit[m] ? 1 : 0;
        }
        line = rewritten;
        // h x 100 / count < 5 x level + 10, kept in integers.
        if (favouriteLevel > 0 && matchesMarked > 0 && h * 100 < (5 * favouriteLevel + 10) * matchesMarked) {
            line = kNoLine;
            continue;
        }
        hits += h;
    }
    return hits;
}

}  // namespace vuna
