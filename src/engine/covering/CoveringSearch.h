#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/conversion/RunControl.h"
#include "engine/covering/CoveringSpace.h"

namespace vuna {

// The progress phase of a covering search; the count shown is the size of the best covering so far.
constexpr int kCoveringPhase = 5;

// Limits of one covering search. Without a step limit, a time limit or a stop the search runs until it
// reaches the target.
struct CoveringSearchOptions {
    std::uint64_t seed = 1;
    long long maxSteps = -1;  // swap steps; -1 for no limit
    double seconds = -1;      // wall-clock budget read from the clock; -1 for no limit
    long long target = -1;    // stop at a covering this small; -1 for the sphere-covering bound
    // Keep the line added in one step through the next step's drop. Usually the better choice; some spaces
    // (recorded in the covering table's recipes) fare better without it.
    bool keepLastAdded = true;
};

struct CoveringSearchResult {
    std::vector<int> points;  // the best covering found, verified, in increasing order
    long long steps = 0;
    bool stopped = false;  // the run control asked to stop
};

// Weighted swap local search for a smaller covering: points left uncovered gain weight, each step drops
// the line whose loss weighs least and adds, near a random uncovered point, the line whose gain weighs
// most; whenever everything is covered the list is recorded and its least useful line dropped. The
// same seed and step limit give the same list.
class CoveringSearch {
public:
    explicit CoveringSearch(const CoveringSpace& space);

    // Returns the best covering found from `start` (a covering; empty for the greedy one). The result is
    // checked over the whole space with the statistics code before it is returned.
    CoveringSearchResult run(std::vector<int> start, const CoveringSearchOptions& options, const Clock* clock,
                             RunControl& control);

private:
    void reset(const std::vector<int>& start);
    void add(int line);
    void remove(int line);
    void raiseWeights();
    int pickDrop(bool sample, bool keepLastAdded);
    int pickAdd();
    std::uint64_t nextRandom();
    int randomBelow(int bound) { return static_cast<int>(nextRandom() % static_cast<std::uint64_t>(bound)); }

    const CoveringSpace& m_space;
    std::vector<int> m_cover;              // lines within the radius of each point
    std::vector<std::int64_t> m_coverSum;  // sum of those lines, which names the only one when there is one
    std::vector<std::int64_t> m_weight;
    std::vector<std::int64_t> m_score;  // line in the list: minus its loss; other line: its gain
    std::vector<long long> m_stamp;     // step of the last change, so that older lines win ties
    std::vector<int> m_code;
    std::vector<int> m_codeAt;  // place in m_code, -1 when not in the list
    std::vector<int> m_uncovered;
    std::vector<int> m_uncoveredAt;
    long long m_step = 0;
    std::uint64_t m_random = 0;
};

}  // namespace vuna
