#pragma once

#include <vector>

#include "engine/systems/ReductionSystem.h"

namespace vuna {

// Returns the stored systems of a family in table order (built once, on first use).
const std::vector<ReductionSystem>& systemsOf(SystemFamily family);

// Returns the family's system for exactly W doubles and T triples, nullptr when the family has none.
const ReductionSystem* findSystem(SystemFamily family, int doubles, int triples);

// Returns the five families in the order the tables are listed.
const std::vector<SystemFamily>& allFamilies();

// Reads a configuration text ("W2T1", "W3", "T5") into W and T; false when it is not one.
bool parseConfig(const char* text, int& doubles, int& triples);

}  // namespace vuna
