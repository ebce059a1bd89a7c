#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vuna {

// One list of the shipped covering table, in canonical form (see CoveringSpace): canonical numbers in
// increasing order, each key's symbols relabelled so that symbol 0 is its most frequent one.
struct ShippedCover {
    int doubles = 0;
    int triples = 0;
    int radius = 1;
    std::vector<int> lines;
    std::string origin;  // how the table's tool made the list
};

// The stored form of a table entry: W, T, radius, N and the lines, three characters each.
struct CoverTableRecord {
    int doubles;
    int triples;
    int radius;
    int lineCount;
    const char* origin;
    const char* lines;
};

// Returns whether the table holds lists for W doubles and T triples: 2W + 3T <= 28 (and W + T <= 13).
bool inCoverTable(int doubles, int triples);
// Returns every shipped list, W, T and radius ascending.
const std::vector<ShippedCover>& shippedCovers();
// Returns the shipped list for W, T and the radius, nullptr when there is none.
const ShippedCover* shippedCover(int doubles, int triples, int radius);

// Returns the stored text of canonical numbers (three characters of a 64-letter alphabet each).
std::string encodeCoverLines(const std::vector<int>& lines);
// Returns the canonical numbers of a stored text; empty when the text is not one.
std::vector<int> decodeCoverLines(std::string_view text);

}  // namespace vuna
