#include "engine/conversion/WinCheck.h"

#include <algorithm>

namespace vuna {

std::string resultString(const ForecastGrid& results) {
    std::string text;
    for (int m = 0; m < kMatchCount; ++m) {
        char digit = '5';
        for (int c = kOutcomeCount - 1; c >= 0; --c) {
            if (results.marked(m, c))
                digit = static_cast<char>('0' + outcomeDigit(c));
        }
        text += digit;
    }
    return text;
}

WinCheckCounts checkLines(const ForecastGrid& results, const std::vector<SingleLine>& lines) {
    WinCheckCounts counts;
    counts.resultString = resultString(results);
    for (int m = 0; m < kMatchCount; ++m) {
        counts.open[m] = counts.resultString[m] == '5';
        counts.openCount += counts.open[m] ? 1 : 0;
    }
    counts.hitCounts.reserve(lines.size());
    for (const SingleLine& line : lines) {
        int hits = 0;
        for (int m = 0; m < kMatchCount; ++m)
            hits += '0' + line[m] == counts.resultString[m] ? 1 : 0;
        counts.hitCounts.push_back(hits);
        const int reach = hits + counts.openCount;
        counts.prizes.first += reach == 13 ? 1 : 0;
        counts.prizes.second += reach == 12 ? 1 : 0;
        counts.prizes.third += reach == 11 ? 1 : 0;
        if (counts.openCount == 0)
            counts.best = std::max(counts.best, hits);
    }
    return counts;
}

std::string hitText(const std::vector<int>& counts) {
    std::string text;
    for (int n : counts) {
        if (n < 10)
            text += ' ';
        text += std::to_string(n);
    }
    return text;
}

}  // namespace vuna
