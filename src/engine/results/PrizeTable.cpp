#include "engine/results/PrizeTable.h"

#include "engine/results/FixedPointSum.h"
#include "engine/results/FloatSum.h"

namespace vuna {
namespace {

constexpr float kBand4Top = 59.9f;
constexpr std::array<long long, 5> kFirstPowers = {100000000, 10000000, 1000000, 100000, 10000};
constexpr std::array<long long, 4> kSecondPowers = {1000000, 100000, 10000, 1000};
constexpr std::array<long long, 4> kThirdPowers = {100000, 10000, 1000, 100};
constexpr std::array<int, 3> kBaseX = {86, 159, 218};
constexpr std::array<int, 6> kBandColour = {0, 12, 14, 13, 10, 7};

}  // namespace

int prizeBand(float average) {
    if (average < 40.0f)
        return 1;
    if (average < 45.0f)
        return 2;
    if (average < 50.0f)
        return 3;
    if (average <= kBand4Top)
        return 4;
    return 5;
}

int prizeBandColour(int band) {
    return band >= 1 && band <= 5 ? kBandColour[band] : 0;
}

PrizeRow prizeRow(const DrawHistory& history, int r) {
    const DrawRecord& record = history.record(r);
    PrizeRow row;
    FloatSum sum;
    sum.add(row.voteRateSum);
    for (int m = 0; m < kMatchCount; ++m) {
        switch (record.result[m]) {
            case kHomeWinResult:
                sum.add(record.voteRate[0][m]);
                break;
            case kAwayWinResult:
                sum.add(record.voteRate[2][m]);
                break;
            case kDrawResult:
                sum.add(record.voteRate[1][m]);
                ++row.draws;
                if (m < kJ1MatchCount) {
                    ++row.j1Draws;
                } else {
                    row.j2Draws += 1;
                }
                break;
            default:
                break;
        }
    }
    row.wideSum = sum.value();
    row.voteRateSum = toFiniteFloat(row.wideSum);
    row.average = toFiniteFloat(row.wideSum / 13.0);
    row.band = prizeBand(row.average);
    row.prize = record.prize;
    return row;
}

PrizeTotals prizeTotals(const DrawHistory& history) {
    PrizeTotals totals;
    FixedPointSum voteRateTotal;
    totals.drawCount = history.last();
    for (int r = 1; r <= history.last(); ++r) {
        const PrizeRow row = prizeRow(history, r);
        voteRateTotal.add(row.wideSum);
        totals.j1Draws += row.j1Draws;
        totals.allDraws += row.draws;
        for (int c = 0; c < 3; ++c)
            totals.prizeSum[c] += row.prize[c];
    }
    totals.voteRateTotal = voteRateTotal.value();
    if (totals.drawCount > 0) {
        totals.averageRate = toFiniteFloat(totals.voteRateTotal / (13.0 * totals.drawCount));
        for (int c = 0; c < 3; ++c)
            totals.prizeAverage[c] = totals.prizeSum[c] / totals.drawCount;
    }
    return totals;
}

int prizeAlignedX(int base, long long prize, std::span<const long long> powers) {
    int x = base;
    for (long long power : powers) {
        if (prize < power)
            x += 7;
    }
    return x;
}

int prizeBaseX(int prizeClass) {
    return kBaseX[prizeClass];
}

std::span<const long long> prizePowers(int prizeClass) {
    switch (prizeClass) {
        case 0:
            return kFirstPowers;
        case 1:
            return kSecondPowers;
        default:
            return kThirdPowers;
    }
}

}  // namespace vuna
