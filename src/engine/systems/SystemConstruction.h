#pragma once

#include <vector>

#include "engine/systems/ReductionSystem.h"

namespace vuna {

// Returns the lines of a two-group system over W double and T triple keys (keys 0-based, doubles first):
// the favourite symbol everywhere, except one other symbol at one key of the single group, or other symbols
// at two keys of the same group. Lines come in a fixed order: the single-key lines, then the pairs of the
// pair group, then the pairs of the single group, keys in their listed order.
ReductionSystem buildTwoGroupSystem(int doubles, int triples, const std::vector<int>& pairGroup,
                                    const std::vector<int>& singleGroup);

// A block of a product system: a system and the product's keys (0-based, doubles first) that its keys become.
struct ProductBlock {
    const ReductionSystem* system;
    std::vector<int> keys;
};

// Returns the product of two blocks over W double and T triple keys: line L (0-based) takes line L mod p of
// the fast block and line L div p of the slow block, p being the fast block's line count.
ReductionSystem buildProductSystem(int doubles, int triples, const ProductBlock& fast,
                                   const ProductBlock& slow);

// Returns the pattern character of a symbol (0 favourite, 1, 2) for a double or a triple key.
char symbolChar(bool triple, int symbol);

}  // namespace vuna
