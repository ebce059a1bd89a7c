/*
 * Turns the written tables into ReductionSystem values, one vector per family, built once and kept
 * for the life of the program. Each pattern row goes through parseConfig for W and T, then
 * readPatterns, which splits the text into "keys pattern" items and maps key names through keyOf
 * to 0-based indices, doubles first. B-right systems come from a pattern row or from a two-group
 * construction, chosen per configuration in bRightCounts order. Stored statistics are matched by
 * configuration text after building. New-B-right systems are products of B systems, so they are
 * built only after the other families exist.
 */
#include "engine/systems/SystemTables.h"

#include <cstring>
#include <map>
#include <span>
#include <sstream>
#include <string>

#include "engine/systems/SystemConstruction.h"
#include "engine/systems/SystemTableData.h"

namespace vuna {

namespace {

// Reads "D3" or "T12" into a 0-based key (doubles first); -1 when it names no key of the system.
int keyOf(const std::string& name, int doubles, int triples) {
    // Anything shorter than a letter and a number, or starting with another letter, names no key;
    // an empty item from a trailing ';' ends here.
    if (name.size() < 2 || (name[0] != 'D' && name[0] != 'T')) {
        return -1;
    }
    // atoi reads the leading digits only.
    const int number = std::atoi(name.c_str() + 1);
    if (name[0] == 'D') {
        return number >= 1 && number <= doubles ? number - 1 : -1;
    }
    // Triples follow the doubles, so with three doubles and two triples "T2" gives 3 + 2 - 1 = 4,
    // while "T3" or "D4" gives -1.
    return number >= 1 && number <= triples ? doubles + number - 1 : -1;
}

// Fills the patterns from their written form, "D1-D2 343; T1 120". A key that the text leaves out keeps an
// empty pattern, so that the verifier reports it.
void readPatterns(const char* text, ReductionSystem& system) {
    // Both vectors are reset to W and T empty patterns first, so every key has an entry even when
    // no item names it.
    system.doublePatterns.assign(system.doubles, "");
    system.triplePatterns.assign(system.triples, "");
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ';')) {
        std::stringstream words(item);
        std::string keys;
        std::string pattern;
        words >> keys >> pattern;
        // With no dash, substr(0, npos) is the whole name and the range is that single key.
        const auto dash = keys.find('-');
        const int first = keyOf(keys.substr(0, dash), system.doubles, system.triples);
        const int last =
            dash == std::string::npos ? first : keyOf(keys.substr(dash + 1), system.doubles, system.triples);
        // An unknown first key, an unknown last key (-1) or a reversed range drops the whole item
        // without changing any pattern.
        if (first < 0 || last < first) {
            continue;
        }
        // Keys are contiguous, doubles then triples, so "D1-D2 343" gives keys 0 and 1 the pattern
        // "343", and a range such as "D2-T1" runs across both kinds.
        for (int key = first; key <= last; ++key) {
            (key < system.doubles ? system.doublePatterns[key]
                                  : system.triplePatterns[key - system.doubles]) = pattern;
        }
    }
}

// Turns a group like "D1 D3 T2" into key indices in written order; names that are not keys of the
// system are dropped, and repeated names are kept.
std::vector<int> readGroup(const char* text, int doubles, int triples) {
    std::stringstream words(text);
    std::vector<int> keys;
    std::string name;
    while (words >> name) {
        if (const int key = keyOf(name, doubles, triples); key >= 0) {
            keys.push_back(key);
        }
    }
    return keys;
}

ReductionSystem systemOfRow(SystemFamily family, const PatternRow& row) {
    ReductionSystem system;
    system.family = family;
    parseConfig(row.config, system.doubles, system.triples);
    system.lineCount = row.lineCount;
    readPatterns(row.patterns, system);
    return system;
}

// Linear search by exact configuration text; the first matching row wins and nullptr means none.
const PatternRow* rowOf(std::span<const PatternRow> rows, const char* config) {
    for (const PatternRow& row : rows) {
        if (std::strcmp(row.config, config) == 0) {
            return &row;
        }
    }
    return nullptr;
}

// Gives every system its stored figures; one without a row keeps none, which the verifier reports.
void storeStatistics(std::vector<ReductionSystem>& systems, std::span<const StatsRow> stored) {
    // When two stored rows share a configuration, the later one overwrites the earlier.
    for (ReductionSystem& system : systems) {
        for (const StatsRow& row : stored) {
            if (system.configText() == row.config) {
                system.stats = SystemStats{row.ke5, row.ke6, row.ke7, row.kkk, row.multi};
            }
        }
    }
}

std::vector<ReductionSystem> buildBLeft() {
    std::vector<ReductionSystem> systems;
    for (const PatternRow& row : bLeftRows()) {
        systems.push_back(systemOfRow(SystemFamily::kBLeft, row));
    }
    storeStatistics(systems, bLeftStats());
    return systems;
}

std::vector<ReductionSystem> buildBRight() {
    std::vector<ReductionSystem> systems;
    // bRightCounts fixes which B-right systems exist and their order; a pattern row takes
    // precedence over a group row for the same configuration.
    for (const ConfigCount& entry : bRightCounts()) {
        if (const PatternRow* row = rowOf(bRightPatternRows(), entry.config)) {
            systems.push_back(systemOfRow(SystemFamily::kBRight, *row));
            continue;
        }
        // A configuration found in neither table produces no system, and each matching group row
        // produces one.
        for (const TwoGroupRow& row : bRightGroupRows()) {
            if (std::strcmp(row.config, entry.config) != 0) {
                continue;
            }
            int doubles = 0;
            int triples = 0;
            parseConfig(row.config, doubles, triples);
            ReductionSystem system =
                buildTwoGroupSystem(doubles, triples, readGroup(row.pairGroup, doubles, triples),
                                    readGroup(row.singleGroup, doubles, triples));
            system.family = SystemFamily::kBRight;
            // The table's count stays the system's N; a construction that disagrees fails verification.
            system.lineCount = row.lineCount;
            systems.push_back(system);
        }
    }
    storeStatistics(systems, bRightStats());
    return systems;
}

std::vector<ReductionSystem> buildNewBLeft() {
    std::vector<ReductionSystem> systems;
    for (const PatternRow& row : newBLeftRows()) {
        systems.push_back(systemOfRow(SystemFamily::kNewBLeft, row));
    }
    storeStatistics(systems, newBLeftStats());
    return systems;
}

std::vector<int> keyRange(int first, int count) {
    std::vector<int> keys;
    for (int k = 0; k < count; ++k) {
        keys.push_back(first + k);
    }
    return keys;
}

std::vector<ReductionSystem> buildNewBRight() {
    // These lookups go through systemsOf, so they need the B tables already built.
    const ReductionSystem* right5 = findSystem(SystemFamily::kBRight, 5, 0);
    const ReductionSystem* right6 = findSystem(SystemFamily::kBRight, 6, 0);
    const ReductionSystem* right7 = findSystem(SystemFamily::kBRight, 7, 0);
    const ReductionSystem* left3 = findSystem(SystemFamily::kBLeft, 3, 0);  // all first or all second
    const ReductionSystem* leftT4 = findSystem(SystemFamily::kBLeft, 0, 4);
    // Each block is paired with consecutive key numbers that together fill the product's keys: for
    // W8, keys 0–4 go to the B-right W5 system and 5–7 to the B-left W3 one, and for W7T4 the
    // triples take keys 7–10.
    std::vector<ReductionSystem> systems = {
        buildProductSystem(8, 0, {right5, keyRange(0, 5)}, {left3, keyRange(5, 3)}),
        buildProductSystem(7, 4, {right7, keyRange(0, 7)}, {leftT4, keyRange(7, 4)}),
        buildProductSystem(13, 0, {right7, keyRange(0, 7)}, {right6, keyRange(7, 6)}),
    };
    for (ReductionSystem& system : systems) {
        system.family = SystemFamily::kNewBRight;
    }
    storeStatistics(systems, newBRightStats());
    return systems;
}

std::vector<ReductionSystem> buildNamed() {
    std::vector<ReductionSystem> systems;
    for (const NamedRow& row : namedRows()) {
        ReductionSystem system =
            systemOfRow(SystemFamily::kNamed, PatternRow{row.config, row.lineCount, row.patterns});
        system.label = row.label;
        // index is the position in table order, starting at 0.
        system.index = static_cast<int>(systems.size());
        systems.push_back(system);
    }
    return systems;
}

}  // namespace

// Letters must come as W then T, each at most once: "W2T1" sets 2 and 1 and returns true, while
// "T2W1" fails because 'W' is left unread. A count outside 1 to 13, a letter with no digits, an
// empty text or a total above 13 gives false, and W or T may already hold a read value when that
// happens.
bool parseConfig(const char* text, int& doubles, int& triples) {
    doubles = 0;
    triples = 0;
    const char* p = text;
    bool any = false;
    for (const char letter : {'W', 'T'}) {
        if (*p != letter) {
            continue;
        }
        char* end = nullptr;
        const long value = std::strtol(p + 1, &end, 10);
        if (end == p + 1 || value < 1 || value > 13) {
            return false;
        }
        (letter == 'W' ? doubles : triples) = static_cast<int>(value);
        p = end;
        any = true;
    }
    return any && *p == '\0' && doubles + triples <= 13;
}

const std::vector<ReductionSystem>& systemsOf(SystemFamily family) {
    // Function-local statics are initialised once, on the first call, in a thread-safe way.
    static const std::map<SystemFamily, std::vector<ReductionSystem>> tables = {
        {SystemFamily::kBLeft, buildBLeft()},
        {SystemFamily::kBRight, buildBRight()},
        {SystemFamily::kNewBLeft, buildNewBLeft()},
        {SystemFamily::kNamed, buildNamed()},
    };
    // The new-B-right products take their blocks from the B tables, so they come after them.
    if (family == SystemFamily::kNewBRight) {
        static const std::vector<ReductionSystem> newBRight = buildNewBRight();
        return newBRight;
    }
    // at() throws for a family absent from the map.
    return tables.at(family);
}

// Returns the first match; the pointer refers into a static vector and stays valid for the
// program's life.
const ReductionSystem* findSystem(SystemFamily family, int doubles, int triples) {
    for (const ReductionSystem& system : systemsOf(family)) {
        if (system.doubles == doubles && system.triples == triples) {
            return &system;
        }
    }
    return nullptr;
}

const std::vector<SystemFamily>& allFamilies() {
    static const std::vector<SystemFamily> families = {SystemFamily::kBLeft, SystemFamily::kBRight,
                                                       SystemFamily::kNewBLeft, SystemFamily::kNewBRight,
                                                       SystemFamily::kNamed};
    return families;
}

}  // namespace vuna
