#pragma once

#include <cstdint>
#include <vector>

#include "engine/conversion/Expansion.h"
#include "engine/forecast/ForecastSheet.h"

namespace vuna {

// The results of W doubles and T triples as a covering problem: the expansion of a canonical sheet
// (doubles in matches 1..W marked 1/0, triples in the next T matches, singles on "1") and, for one radius,
// the ball of every point as index lists. A canonical line is one symbol per key, doubles first: a double's
// symbol 0 is its first outcome ("3"), 1 its second ("4"); a triple's symbols 0, 1, 2 stand for "1", "2",
// "0". Its canonical number reads the symbols as a mixed-radix number, key 1 most significant.
class CoveringSpace {
public:
    CoveringSpace(int doubles, int triples, int radius);

    int doubles() const { return m_doubles; }
    int triples() const { return m_triples; }
    int radius() const { return m_radius; }
    int keyCount() const { return m_doubles + m_triples; }
    // Returns the number of points (2^W x 3^T).
    int size() const { return m_expansion.size(); }
    const Expansion& expansion() const { return m_expansion; }
    const ForecastSheet& sheet() const { return m_sheet; }

    // Returns the points within the radius of a point, the point itself included.
    const int* ballBegin(int point) const { return m_balls.data() + m_ballStart[point]; }
    const int* ballEnd(int point) const { return m_balls.data() + m_ballStart[point + 1]; }

    // Returns the canonical number of a point, and the point of a canonical number.
    int canonicalOf(int point) const { return m_canonicalOf[point]; }
    int pointOf(int canonical) const { return m_pointOf[canonical]; }

    // Returns the canonical sheet of W doubles and T triples.
    static ForecastSheet canonicalSheet(int doubles, int triples);
    // Returns the sphere-covering bound: the points divided by the ball size, rounded up.
    static std::int64_t sphereBound(int doubles, int triples, int radius);
    // Returns whether the lines (points) cover every point within the radius, counted with the engine's
    // statistics: KE5 + KE6 (radius 1) or KE5 + KE6 + KE7 (radius 2) equal to KKK.
    bool covers(const std::vector<int>& points) const;

private:
    int m_doubles;
    int m_triples;
    int m_radius;
    ForecastSheet m_sheet;
    Expansion m_expansion;
    std::vector<int> m_ballStart;
    std::vector<int> m_balls;
    std::vector<int> m_canonicalOf;
    std::vector<int> m_pointOf;
};

// Returns the symbols (one per key, doubles first) of a canonical number.
std::vector<int> canonicalSymbols(int doubles, int triples, int canonical);
// Returns the canonical number of the symbols.
int canonicalNumber(int doubles, int triples, const std::vector<int>& symbols);

}  // namespace vuna
