#include "engine/results/Ranking.h"

#include <utility>

#include "engine/results/FloatSum.h"

namespace vuna {
namespace {

bool greater(const std::optional<float>& a, const std::optional<float>& b) {
    return a && (!b || *a > *b);
}

}  // namespace

RankingColumn clubOrderColumn(const TeamStatsTable& table, int stat) {
    RankingColumn column;
    for (int i = 0; i < TeamTable::kClubCount; ++i) {
        column.club[i] = i;
        column.value[i] = table[i].values[stat];
    }
    return column;
}

RankingColumn rankedColumn(const TeamStatsTable& table, int stat) {
    RankingColumn column = clubOrderColumn(table, stat);
    for (int i = 0; i < TeamTable::kClubCount - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < TeamTable::kClubCount; ++j) {
            if (greater(column.value[j], column.value[best]))
                best = j;
        }
        std::swap(column.value[i], column.value[best]);
        std::swap(column.club[i], column.club[best]);
    }
    return column;
}

std::optional<float> columnAverage(const RankingColumn& column) {
    FloatSum sum;
    int count = 0;
    for (const auto& v : column.value) {
        if (!v)
            continue;
        sum.add(*v);
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    return toFiniteFloat(sum.value() / count);
}

}  // namespace vuna
