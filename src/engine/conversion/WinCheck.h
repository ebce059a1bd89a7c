#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/forecast/ForecastGrid.h"

namespace vuna {

// Lines with 13, 12 and 11 hits (or reachable hits while matches are open).
struct PrizeCounts {
    int first = 0;
    int second = 0;
    int third = 0;
    bool operator==(const PrizeCounts&) const = default;
};

// The counts of a win check of the list against the results entered on the sheet.
struct WinCheckCounts {
    std::string resultString;              // per match "1", "0", "2", or "5" when open
    int openCount = 0;                     // U
    std::array<bool, kMatchCount> open{};  // per match
    std::vector<int> hitCounts;            // per line, list order
    PrizeCounts prizes;                    // by hits + U
    int best = 0;                          // the largest hit count; 0 while matches are open

    // Returns the hits a line reaches when all its open matches come out right.
    int reachable(std::size_t line) const { return hitCounts[line] + openCount; }
};

// Returns the result string of a results grid: the digit of the first marked column of each match, "5" for a
// match without a result.
std::string resultString(const ForecastGrid& results);

// Counts the hits of every line against the results and the prizes they win or can still win.
WinCheckCounts checkLines(const ForecastGrid& results, const std::vector<SingleLine>& lines);

// Returns the hit list text of the counts: two characters a line, a count below 10 after a blank.
std::string hitText(const std::vector<int>& counts);

}  // namespace vuna
