#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/results/DrawHistory.h"

namespace vuna {

// The prize information of one draw.
struct PrizeRow {
    float voteRateSum = 1;  // starts at 1, plus the vote rate of each outcome that happened
    double wideSum = 1;     // the same sum where a float cannot hold it (held at the float maximum above)
    float average = 0;      // voteRateSum / 13
    int band = 1;           // colour band 1-5 of the average
    int draws = 0;          // drawn matches
    int j1Draws = 0;        // drawn matches among matches 1-8
    float j2Draws = 0;      // drawn matches among matches 9-13
    std::array<std::int32_t, 3> prize{};
};

// The average row of the prize table, over draws 1 to last.
struct PrizeTotals {
    int drawCount = 0;
    double voteRateTotal = 0;  // sum of the rows' vote-rate sums, kept to 4 decimals
    int j1Draws = 0;
    int allDraws = 0;
    std::array<long long, 3> prizeSum{};
    std::optional<float> averageRate;                      // empty without draws
    std::array<std::optional<long long>, 3> prizeAverage;  // whole parts, empty without draws
    int j2Draws() const { return allDraws - j1Draws; }
};

// Returns the colour band 1-5 of an average vote rate in percent, compared as a float.
int prizeBand(float average);

// Returns the palette colour of a band 1-5.
int prizeBandColour(int band);

// Returns the row of draw r.
PrizeRow prizeRow(const DrawHistory& history, int r);

// Returns the totals and averages of draws 1 to the history's last draw.
PrizeTotals prizeTotals(const DrawHistory& history);

// Returns the x of a right-aligned prize: the base plus 7 for each listed power of ten above the prize.
int prizeAlignedX(int base, long long prize, std::span<const long long> powers);

// The bases and powers of ten of the three prize columns.
int prizeBaseX(int prizeClass);
std::span<const long long> prizePowers(int prizeClass);

}  // namespace vuna
