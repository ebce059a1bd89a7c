#include "engine/covering/CoverMapping.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/conversion/Statistics.h"
#include "engine/covering/CoveringSpace.h"
#include "engine/forecast/MarkCounts.h"
#include "engine/systems/SystemApplication.h"
#include "engine/systems/SystemConstruction.h"

namespace vuna {

std::vector<int> canonicalForm(int doubles, int triples, const std::vector<int>& lines) {
    const int keys = doubles + triples;
    std::vector<std::vector<int>> symbols;
    symbols.reserve(lines.size());
    for (const int line : lines)
        symbols.push_back(canonicalSymbols(doubles, triples, line));
    for (int key = 0; key < keys; ++key) {
        const int radix = key < doubles ? 2 : 3;
        std::array<int, 3> count{};
        for (const auto& s : symbols)
            ++count[s[key]];
        std::array<int, 3> byFrequency{0, 1, 2};
        std::stable_sort(byFrequency.begin(), byFrequency.begin() + radix,
                         [&count](int a, int b) { return count[a] > count[b]; });
        std::array<int, 3> image{};
        for (int k = 0; k < radix; ++k)
            image[byFrequency[k]] = k;
        for (auto& s : symbols)
            s[key] = image[s[key]];
    }
    std::vector<int> result;
    result.reserve(lines.size());
    for (const auto& s : symbols)
        result.push_back(canonicalNumber(doubles, triples, s));
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

ReductionSystem coverSystem(int doubles, int triples, const std::vector<int>& lines) {
    ReductionSystem system;
    system.family = SystemFamily::kNamed;
    system.doubles = doubles;
    system.triples = triples;
    system.lineCount = static_cast<int>(lines.size());
    system.doublePatterns.assign(doubles, std::string());
    system.triplePatterns.assign(triples, std::string());
    for (const int line : lines) {
        const std::vector<int> symbols = canonicalSymbols(doubles, triples, line);
        for (int key = 0; key < doubles + triples; ++key) {
            const bool triple = key >= doubles;
            (triple ? system.triplePatterns[key - doubles] : system.doublePatterns[key])
                .push_back(symbolChar(triple, symbols[key]));
        }
    }
    return system;
}

std::vector<LineCode> mapCoverOntoSheet(const ForecastSheet& sheet, const std::vector<int>& lines) {
    const MarkCounts counts = countMarks(sheet.grid);
    const ReductionSystem system = coverSystem(counts.doubles, counts.triples, lines);
    std::vector<int> doubleKeys(counts.doubles);
    std::vector<int> tripleKeys(counts.triples);
    std::iota(doubleKeys.begin(), doubleKeys.end(), 1);
    std::iota(tripleKeys.begin(), tripleKeys.end(), 1);
    SystemRows rows = applySystem(system, sheet.grid, doubleKeys, tripleKeys);
    favouriteMapping(rows, system.lineCount, sheet.grid, sheet.favourites);
    return lineCodesOfText(listTextOfRows(rows));
}

bool coversSheet(const ForecastSheet& sheet, const std::vector<LineCode>& lines, int radius) {
    return guaranteeHolds(listStatistics(sheet, lines), radius);
}

bool guaranteeHolds(const ConversionStats& stats, int radius) {
    const std::int64_t won = stats.ke5 + stats.ke6 + (radius >= 2 ? stats.ke7 : 0);
    return won == stats.kkk;
}

}  // namespace vuna
