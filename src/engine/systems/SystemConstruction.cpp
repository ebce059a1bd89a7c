/*
 * Builds reduction systems as lists of lines, one symbol per key (0 is the favourite), and then
 * turns the lines into one pattern string per key with symbolChar. Keys are 0-based with doubles
 * first, so a key below the double count takes only symbol 1 besides the favourite, while a triple
 * key takes 1 and 2. Two-group systems are generated from two key groups, and product systems
 * combine the lines of two existing systems.
 */
#include "engine/systems/SystemConstruction.h"

#include <string>

namespace vuna {

namespace {

using Line = std::vector<int>;  // one symbol per key

// Transposes the lines: the pattern of a key holds that key's character from each line in line
// order, so every pattern is lineCount characters long. Keys below `doubles` are written as
// doubles ('3'/'4') and go to doublePatterns; the rest go to triplePatterns.
ReductionSystem systemOfLines(int doubles, int triples, const std::vector<Line>& lines) {
    ReductionSystem system;
    system.doubles = doubles;
    system.triples = triples;
    system.lineCount = static_cast<int>(lines.size());
    for (int key = 0; key < doubles + triples; ++key) {
        std::string pattern;
        for (const Line& line : lines) {
            pattern += symbolChar(key >= doubles, line[key]);
        }
        (key < doubles ? system.doublePatterns : system.triplePatterns).push_back(pattern);
    }
    return system;
}

// For every unordered pair of keys in the group, adds one line per combination of non-favourite
// symbols, with all other keys left at the favourite. A pair of doubles gives 1 line, a double and
// a triple give 2, and two triples give 4 (1-1, 1-2, 2-1, 2-2).
void addPairLines(const std::vector<int>& group, int doubles, int keyCount, std::vector<Line>& lines) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (std::size_t j = i + 1; j < group.size(); ++j) {
            const int p = group[i];
            const int q = group[j];
            for (int x = 1; x < (p < doubles ? 2 : 3); ++x) {
                for (int y = 1; y < (q < doubles ? 2 : 3); ++y) {
                    Line line(keyCount, 0);
                    line[p] = x;
                    line[q] = y;
                    lines.push_back(line);
                }
            }
        }
    }
}

}  // namespace

char symbolChar(bool triple, int symbol) {
    if (triple) {
        return symbol == 0 ? '1' : symbol == 1 ? '2' : '0';
    }
    return symbol == 0 ? '3' : '4';
}

ReductionSystem buildTwoGroupSystem(int doubles, int triples, const std::vector<int>& pairGroup,
                                    const std::vector<int>& singleGroup) {
    const int keyCount = doubles + triples;
    std::vector<Line> lines;
    // Single-key lines come first, one per non-favourite symbol of each key in the single group.
    // The pair group gets no single-key lines.
    for (const int p : singleGroup) {
        for (int x = 1; x < (p < doubles ? 2 : 3); ++x) {
            Line line(keyCount, 0);
            line[p] = x;
            lines.push_back(line);
        }
    }
    addPairLines(pairGroup, doubles, keyCount, lines);
    addPairLines(singleGroup, doubles, keyCount, lines);
    // Example: T6 with both groups of three triples gives 6 single lines, plus 3 × 4 pair lines
    // per group, for 30 lines.
    return systemOfLines(doubles, triples, lines);
}

ReductionSystem buildProductSystem(int doubles, int triples, const ProductBlock& fast,
                                   const ProductBlock& slow) {
    const int p = fast.system->lineCount;
    const int q = slow.system->lineCount;
    std::vector<Line> lines;
    for (int l = 0; l < p * q; ++l) {
        Line line(doubles + triples, 0);
        // The k-th key of each block goes to the product key keys[k]. Keys that neither block
        // names stay at the favourite.
        for (std::size_t k = 0; k < fast.keys.size(); ++k) {
            line[fast.keys[k]] = fast.system->symbol(static_cast<int>(k), l % p);
        }
        for (std::size_t k = 0; k < slow.keys.size(); ++k) {
            line[slow.keys[k]] = slow.system->symbol(static_cast<int>(k), l / p);
        }
        lines.push_back(line);
    }
    return systemOfLines(doubles, triples, lines);
}

}  // namespace vuna
