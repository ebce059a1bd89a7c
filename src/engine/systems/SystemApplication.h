#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/UniformSource.h"
#include "engine/forecast/FavouriteMarks.h"
#include "engine/forecast/ForecastGrid.h"
#include "engine/forecast/Outcome.h"
#include "engine/systems/ReductionSystem.h"

namespace vuna {

// The rows of a list text while a system is applied: one per match, " d" per line, without CR LF.
using SystemRows = std::array<std::string, kMatchCount>;

// Returns the pattern keys (1-based) of the first, second, ... of `count` multiples of one kind. Fixed mode
// gives 1, 2, ..., count in match order; otherwise a uniform random permutation of 1..count drawn from the
// source (one draw per key, each among the keys still free, so it always ends).
std::vector<int> assignKeys(int count, bool fixedMode, UniformSource& uniform);

// Returns the rows of the system applied to the grid: a double shows its first marked outcome for "3" and
// its second for "4", a triple shows the symbol itself, a single its outcome on every line. The i-th double
// (triple) in match order takes the pattern of doubleKeys[i] (tripleKeys[i]). The grid must have the
// system's W and T and a mark in every match.
SystemRows applySystem(const ReductionSystem& system, const ForecastGrid& grid,
                       const std::vector<int>& doubleKeys, const std::vector<int>& tripleKeys);

// Rewrites the rows of a list of n lines so that "3" and "1" stand for each match's favourite outcome: a
// double whose favourite is its second outcome exchanges its two outcomes; a triple maps "1", "2", "0" to
// favourite, rival and the third outcome (with the favourite alone, by a fixed table). Matches without
// favourite marks are left alone.
void favouriteMapping(SystemRows& rows, int n, const ForecastGrid& grid, const FavouriteMarks& favourites);

// Returns the list text of the rows: each row followed by CR LF.
std::string listTextOfRows(const SystemRows& rows);

}  // namespace vuna
