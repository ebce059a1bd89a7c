#pragma once

#include <cstdint>
#include <vector>

namespace vuna {

// What each guarantee costs for one W, T and radius: the shipped list, the greedy A conversion and the
// sphere-covering bound below which no list can go.
struct CoverTableRow {
    int doubles = 0;
    int triples = 0;
    int radius = 1;
    long long shipped = 0;
    long long greedy = 0;       // lines of A2 (radius 1) or A3 (radius 2) with LimitMode and LineCounter 999
    bool greedyCovers = false;  // whether those lines give the full guarantee
    std::int64_t bound = 0;
};

// Returns the line count of A2 / A3 with LimitMode on and LineCounter 999 on the canonical sheet, and
// whether that list covers every result within the radius.
CoverTableRow greedyRow(int doubles, int triples, int radius);

// Returns one row per shipped list, W, T and radius ascending.
std::vector<CoverTableRow> coverTableRows();

}  // namespace vuna
