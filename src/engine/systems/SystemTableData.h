#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vuna {

// The reduction systems as written in their tables. A configuration is written "W2T1" (two doubles, one
// triple), "W3" or "T5"; patterns as "D1-D2 343; T1 120": one text per key or key range, line k being the
// k-th character of every pattern.

// A system given by its patterns.
struct PatternRow {
    const char* config;
    int lineCount;
    const char* patterns;
};

// A favourite-first system given by its two key groups, keys written "D1 D3 T2".
struct TwoGroupRow {
    const char* config;
    int lineCount;
    const char* pairGroup;
    const char* singleGroup;
};

// A named system in index order.
struct NamedRow {
    const char* label;
    const char* config;
    int lineCount;
    int price;
    const char* patterns;
};

// The stored statistics of a system.
struct StatsRow {
    const char* config;
    std::int64_t ke5;
    std::int64_t ke6;
    std::int64_t ke7;
    std::int64_t kkk;
    std::array<std::int64_t, 4> multi;
};

// A configuration with its line count.
struct ConfigCount {
    const char* config;
    int lineCount;
};

// Returns the rows of the B-left table.
std::span<const PatternRow> bLeftRows();
// Returns the stored statistics of every B-left system.
std::span<const StatsRow> bLeftStats();
// Returns the B-right systems that are given by their patterns.
std::span<const PatternRow> bRightPatternRows();
// Returns the B-right systems that are given by their two key groups.
std::span<const TwoGroupRow> bRightGroupRows();
// Returns every B-right configuration with its line count.
std::span<const ConfigCount> bRightCounts();
// Returns the stored statistics of every B-right system.
std::span<const StatsRow> bRightStats();
// Returns the rows of the new-B-left table.
std::span<const PatternRow> newBLeftRows();
// Returns the stored statistics of every new-B-left system.
std::span<const StatsRow> newBLeftStats();
// Returns the stored statistics of every new-B-right system.
std::span<const StatsRow> newBRightStats();
// Returns the named systems, index 0 first.
std::span<const NamedRow> namedRows();

}  // namespace vuna
