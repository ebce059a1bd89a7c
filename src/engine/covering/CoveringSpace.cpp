#include "engine/covering/CoveringSpace.h"

#include "engine/conversion/Statistics.h"

namespace vuna {

namespace {

// A triple's symbols 0, 1, 2 are "1", "2", "0": code digits 1, 3, 2.
int symbolOfDigit(bool triple, int digit) {
    if (!triple)
        return digit - 1;
    return digit == 1 ? 0 : digit == 3 ? 1 : 2;
}

}  // namespace

std::vector<int> canonicalSymbols(int doubles, int triples, int canonical) {
    const int keys = doubles + triples;
    std::vector<int> symbols(keys, 0);
    for (int key = keys - 1; key >= 0; --key) {
        const int radix = key < doubles ? 2 : 3;
        symbols[key] = canonical % radix;
        canonical /= radix;
    }
    return symbols;
}

int canonicalNumber(int doubles, int triples, const std::vector<int>& symbols) {
    int number = 0;
    for (int key = 0; key < doubles + triples; ++key)
        number = number * (key < doubles ? 2 : 3) + symbols[key];
    return number;
}

ForecastSheet CoveringSpace::canonicalSheet(int doubles, int triples) {
    ForecastSheet sheet;
    for (int match = 0; match < kMatchCount; ++match) {
        sheet.grid.set(match, 0, true);
        if (match < doubles + triples)
            sheet.grid.set(match, 1, true);
        if (match >= doubles && match < doubles + triples)
            sheet.grid.set(match, 2, true);
    }
    return sheet;
}

std::int64_t CoveringSpace::sphereBound(int doubles, int triples, int radius) {
    std::int64_t points = 1;
    for (int k = 0; k < doubles; ++k)
        points *= 2;
    for (int k = 0; k < triples; ++k)
        points *= 3;
    std::int64_t ball = 1 + doubles + 2 * triples;
    if (radius >= 2)
        ball += doubles * (doubles - 1) / 2 + 2 * doubles * triples + 4 * (triples * (triples - 1) / 2);
    return (points + ball - 1) / ball;
}

CoveringSpace::CoveringSpace(int doubles, int triples, int radius)
    : m_doubles(doubles),
      m_triples(triples),
      m_radius(radius),
      m_sheet(canonicalSheet(doubles, triples)),
      m_expansion(m_sheet) {
    const int size = m_expansion.size();
    m_canonicalOf.resize(size);
    m_pointOf.resize(size);
    std::vector<int> symbols(keyCount());
    for (int point = 0; point < size; ++point) {
        const LineCode line = m_expansion.line(point);
        for (int key = 0; key < keyCount(); ++key)
            symbols[key] = symbolOfDigit(key >= doubles, codeDigit(line, key));
        m_canonicalOf[point] = canonicalNumber(doubles, triples, symbols);
        m_pointOf[m_canonicalOf[point]] = point;
    }
    m_ballStart.reserve(size + 1);
    m_ballStart.push_back(0);
    std::vector<Neighbour> near;
    for (int point = 0; point < size; ++point) {
        near.clear();
        m_expansion.neighbours(m_expansion.line(point), radius, near);
        for (const Neighbour& n : near)
            m_balls.push_back(n.index);
        m_ballStart.push_back(static_cast<int>(m_balls.size()));
    }
}

bool CoveringSpace::covers(const std::vector<int>& points) const {
    std::vector<LineCode> lines;
    lines.reserve(points.size());
    for (const int point : points)
        lines.push_back(m_expansion.line(point));
    ConversionStats stats;
    RunControl control;
    countWins(m_expansion, lines, stats, control);
    const std::int64_t won = stats.ke5 + stats.ke6 + (m_radius >= 2 ? stats.ke7 : 0);
    return won == stats.kkk;
}

}  // namespace vuna
