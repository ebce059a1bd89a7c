#include "engine/conversion/AConversion.h"

#include <cmath>

#include "engine/conversion/GreedyCover.h"
#include "engine/forecast/MarkCounts.h"

namespace vuna {
namespace {

constexpr int kThirdPrize[14][10] = {
    {0, 1, 1, 3, 3, 8, 17, 34, 81, 243},   {1, 1, 2, 3, 6, 12, 27, 54, 162, 1},
    {1, 2, 3, 5, 10, 21, 48, 108, 324, 1}, {2, 2, 4, 8, 18, 36, 84, 216, 1, 1},
    {2, 3, 6, 13, 24, 64, 144, 1, 1, 1},   {2, 6, 11, 23, 48, 108, 288, 1, 1, 1},
    {4, 8, 16, 36, 72, 210, 1, 1, 1, 1},   {7, 12, 28, 56, 144, 1, 1, 1, 1, 1},
    {12, 20, 48, 96, 288, 1, 1, 1, 1, 1},  {16, 35, 74, 192, 1, 1, 1, 1, 1, 1},
    {30, 60, 144, 1, 1, 1, 1, 1, 1, 1},    {44, 96, 256, 1, 1, 1, 1, 1, 1, 1},
    {78, 184, 1, 1, 1, 1, 1, 1, 1, 1},     {128, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

// Each row lists its values for T = 0, 1, ...; the last value holds for every larger T.
struct SecondPrizeRow {
    int count;
    int values[8];
};
constexpr SecondPrizeRow kSecondPrize[12] = {
    {8, {1, 1, 3, 5, 9, 27, 73, 186}},
    {8, {1, 2, 4, 9, 18, 54, 132, 333}},
    {7, {2, 3, 6, 16, 36, 96, 252}},
    {6, {2, 6, 12, 24, 72, 168}},
    {6, {4, 8, 20, 48, 128, 324}},
    {5, {7, 16, 36, 92, 238}},
    {4, {12, 24, 64, 174}},
    {4, {16, 48, 122, 312}},
    {3, {32, 84, 232}},
    {2, {62, 160}},
    {2, {120, 284}},
    {1, {192}},
};

}  // namespace

int thirdPrizeCovering(int doubles, int triples) {
    if (doubles < 0 || doubles > 13 || triples < 0 || triples > 9)
        return 1;
    return kThirdPrize[doubles][triples];
}

int secondPrizeCovering(int doubles, int triples) {
    if (doubles < 0 || doubles > 11 || triples < 0)
        return 1;
    const SecondPrizeRow& row = kSecondPrize[doubles];
    return row.values[triples < row.count ? triples : row.count - 1];
}

int roundTargetCount(double a) {
    const double rounded = std::nearbyint(a);
    return rounded < 0 ? 1 : static_cast<int>(rounded);
}

int targetCount(AVariant variant, int hLevel, int coveringSize, long long keptBefore) {
    const double t0 = coveringSize;
    double a = 0;
    if (variant != AVariant::kImprovedH) {
        const int v = 18 - hLevel;
        const double b72 = t0 > 72 ? 1 : 0;
        const double b144 = t0 > 144 ? 1 : 0;
        const double b216 = t0 > 216 ? 1 : 0;
        a = t0 + 1 - v * (1 + b72 + b144 + 1.1 * b216);
    } else if (hLevel >= 10) {
        a = (t0 - static_cast<double>(keptBefore)) / 12 * (hLevel - 9);
    } else {
        a = (t0 - static_cast<double>(keptBefore)) / 5 * hLevel;
    }
    return roundTargetCount(a);
}

ConversionResult runAConversion(const ForecastSheet& sheet, const ConversionParameters& params,
                                AVariant variant, bool accuracyFirst, UniformSource& random,
                                const Clock& clock, RunControl& control) {
    ConversionStats stats = beginRunStats(sheet, clock);
    const Expansion expansion(sheet);
    const ConversionResult stopped{RunStatus::kStopped, {}, {}};
    if (control.progress(5, -1))
        return stopped;
    const int size = expansion.size();
    std::vector<LineCode> kept;
    std::int64_t keptCount = 0;
    const bool improvedH = variant == AVariant::kImprovedH;
    if (improvedH) {
        kept = expansion.lines();
        keptCount = size;
        if (!thinExpansion(expansion, params.hLevel < 10 ? 1 : 0, kept, keptCount, control))
            return stopped;
    } else {
        kept.assign(static_cast<std::size_t>(size), kNoLine);
        if (size == 0)
            return finishConversion(sheet, params, expansion, kept, stats, random, clock, control);
        kept[0] = expansion.line(0);
        keptCount = 1;
    }
    const MarkCounts marks = countMarks(sheet.grid);
    const bool thirdPrize = variant == AVariant::kA3 || (improvedH && params.hLevel < 10);
    const int coveringSize = thirdPrize ? thirdPrizeCovering(marks.doubles, marks.triples)
                                        : secondPrizeCovering(marks.doubles, marks.triples);
    const int target = targetCount(variant, params.hLevel, coveringSize, keptCount);
    // A line covers the lines agreeing in more than G matches.
    const int g = variant == AVariant::kA2 || (improvedH && params.hLevel >= 10) ? 11 : 10;
    const int radius = kMatchCount - 1 - g;
    std::vector<std::uint8_t> state(static_cast<std::size_t>(size), 0);
    std::int64_t uncovered = size;  // UncoveredCount, kept by the marking only
    if (!markCovered(expansion, kept, radius, state, uncovered, control))
        return stopped;

    if (!(params.limitMode && params.lineCounter == 1)) {
        GreedyCover cover{expansion, radius, kept, state};
        int step = 0;
        do {
            const bool fromEnd = accuracyFirst && step % 2 == 0;
            cover.collect(fromEnd, params.searchDepth);
            if (!fromEnd && control.progress(2, target - step))
                return stopped;
            if (!cover.step(control))
                return stopped;
            ++step;
        } while (params.limitMode ? step <= params.lineCounter - 2 : step <= target);
    }
    return finishConversion(sheet, params, expansion, std::move(kept), stats, random, clock, control);
}

}  // namespace vuna
