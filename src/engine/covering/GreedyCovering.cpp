#include "engine/covering/GreedyCovering.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace vuna {

std::vector<int> greedyCovering(const CoveringSpace& space) {
    const int size = space.size();
    std::vector<int> gain(size, 0);
    for (int point = 0; point < size; ++point)
        gain[point] = static_cast<int>(space.ballEnd(point) - space.ballBegin(point));
    std::vector<char> covered(size, 0);
    int uncovered = size;
    // Gains only fall, so a stale entry is pushed back with its current gain (lazy evaluation).
    std::priority_queue<std::pair<int, int>> queue;
    for (int point = 0; point < size; ++point)
        queue.emplace(gain[point], -point);
    std::vector<int> chosen;
    while (uncovered > 0 && !queue.empty()) {
        const auto [queued, negPoint] = queue.top();
        queue.pop();
        const int point = -negPoint;
        if (queued != gain[point]) {
            queue.emplace(gain[point], negPoint);
            continue;
        }
        chosen.push_back(point);
        for (const int* p = space.ballBegin(point); p != space.ballEnd(point); ++p) {
            if (covered[*p])
                continue;
            covered[*p] = 1;
            --uncovered;
            for (const int* q = space.ballBegin(*p); q != space.ballEnd(*p); ++q)
                --gain[*q];
        }
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

}  // namespace vuna
