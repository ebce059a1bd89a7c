#pragma once

#include <string>
#include <vector>

#include "engine/systems/ReductionSystem.h"

namespace vuna {

// Returns the guarantee of a system in words, as `vuna systems` lists it.
std::string guaranteeText(const ReductionSystem& system);

// Checks a system over its whole expansion: the shape of its patterns, distinct lines, its family's
// guarantee and its stored statistics. Returns one text per fault; empty when the system is sound.
std::vector<std::string> verifySystem(const ReductionSystem& system);

}  // namespace vuna
