#pragma once

#include <vector>

#include "engine/covering/CoveringSpace.h"

namespace vuna {

// Returns a covering built greedily: again and again the point whose ball holds the most uncovered
// points (the lowest point on equal counts), until every point is covered. Points in increasing order.
std::vector<int> greedyCovering(const CoveringSpace& space);

}  // namespace vuna
