#include "engine/covering/CoverTableRows.h"

#include "engine/conversion/AConversion.h"
#include "engine/covering/CoverMapping.h"
#include "engine/covering/CoverTable.h"
#include "engine/covering/CoveringSpace.h"

namespace vuna {

namespace {

// The A conversions read the clock only for the report's times; a fixed one keeps the table quiet.
class StillClock : public Clock {
public:
    double secondsSinceMidnight() const override { return 0; }
};

constexpr int kGreedyLimit = 999;

}  // namespace

CoverTableRow greedyRow(int doubles, int triples, int radius) {
    CoverTableRow row;
    row.doubles = doubles;
    row.triples = triples;
    row.radius = radius;
    row.bound = CoveringSpace::sphereBound(doubles, triples, radius);
    ConversionParameters params;
    params.limitMode = true;
    params.lineCounter = kGreedyLimit;
    StandardUniformSource uniform(1);
    StillClock clock;
    RunControl control;
    const ConversionResult result =
        runAConversion(CoveringSpace::canonicalSheet(doubles, triples), params,
                       radius == 1 ? AVariant::kA2 : AVariant::kA3, false, uniform, clock, control);
    row.greedy = result.stats.keptCount;
    row.greedyCovers = guaranteeHolds(result.stats, radius);
    return row;
}

std::vector<CoverTableRow> coverTableRows() {
    std::vector<CoverTableRow> rows;
    for (const ShippedCover& cover : shippedCovers()) {
        CoverTableRow row = greedyRow(cover.doubles, cover.triples, cover.radius);
        row.shipped = static_cast<long long>(cover.lines.size());
        rows.push_back(row);
    }
    return rows;
}

}  // namespace vuna
