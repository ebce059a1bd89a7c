#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vuna {

// The five tables of stored systems.
enum class SystemFamily { kBLeft, kBRight, kNewBLeft, kNewBRight, kNamed };

// Returns the family's name as the command line writes it: "b-left", "b-right", "newb-left", "newb-right",
// "named".
const char* familyName(SystemFamily family);

// The coverage figures of a list over the results of a sheet.
struct SystemStats {
    std::int64_t ke5 = 0;  // results with a line of 13 hits
    std::int64_t ke6 = 0;  // results whose best line has 12 hits
    std::int64_t ke7 = 0;  // results whose best line has 11 hits
    std::int64_t kkk = 0;  // results of the full expansion
    // Results won (11 hits or more) by exactly 2, 3, 4 and more than 4 lines.
    std::array<std::int64_t, 4> multi{};
    bool operator==(const SystemStats&) const = default;
};

// One stored reduction system: N lines over W double keys and T triple keys. Line k is the k-th character
// of every pattern, double keys first. Double patterns hold "3" (first or favourite outcome) and "4"; triple
// patterns hold "1" (favourite), "2" and "0".
struct ReductionSystem {
    SystemFamily family = SystemFamily::kBLeft;
    int doubles = 0;    // W
    int triples = 0;    // T
    int lineCount = 0;  // N
    std::vector<std::string> doublePatterns;
    std::vector<std::string> triplePatterns;
    std::optional<SystemStats> stats;  // stored with every system but the named ones
    std::string label;                 // named systems only, for example "W4,T1-800"
    int index = -1;                    // named systems only: the row 0-19

    // Returns the pages of its list: N / 20 rounded up.
    int pages() const { return (lineCount + 19) / 20; }
    int keyCount() const { return doubles + triples; }
    // Returns 2 for a double key and 3 for a triple key (keys 0-based, doubles first).
    int radix(int key) const { return key < doubles ? 2 : 3; }
    // Returns the symbol of a key on a line (both 0-based): 0 favourite symbol ("3" or "1"), then 1 ("4" or
    // "2") and 2 ("0"); -1 for a character that is no symbol of the key.
    int symbol(int key, int line) const;
    // Returns the configuration text, for example "W2T1", "W3" or "T5".
    std::string configText() const;
};

// Returns the configuration text of W doubles and T triples, for example "W2T1".
std::string configText(int doubles, int triples);

}  // namespace vuna
