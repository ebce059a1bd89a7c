/*
 * Checks a reduction system against the promise of its family. verifySystem runs shapeFaults first
 * and stops there on any fault, because the later steps index every pattern at every line. It then
 * looks for repeated lines, scans every result through scanResults and compares each result's
 * nearest line with allowedMisses, and, for every family but the named one, compares the stored
 * statistics with systemStatistics. guaranteeText puts the same thresholds into words, so its
 * switch and the one in allowedMisses have to change together.
 */
#include "engine/systems/SystemVerifier.h"

#include <set>

#include "engine/systems/SystemCoverage.h"

namespace vuna {

namespace {

// The largest number of keys in which the nearest line may differ from a result, by the result's upsets;
// -1 where nothing is promised.
int allowedMisses(const ReductionSystem& system, const ResultCover& cover) {
    const auto config = system.configText();
    switch (system.family) {
        case SystemFamily::kBLeft:
        case SystemFamily::kNamed:
            return 1;
        case SystemFamily::kNewBLeft:
            return 2;
        case SystemFamily::kBRight:
            // For example, 4 upsets allow 2 misses, while 5 or more promise nothing and are not
            // counted as misses.
            return cover.upsets <= 3 ? 1 : cover.upsets == 4 ? 2 : -1;
        case SystemFamily::kNewBRight:
            // The order of these tests matters: W13 never gets the 1-miss promise, and W7T4 with
            // at most 3 double upsets allows 2 misses even beyond 4 upsets.
            if (cover.upsets == 0 && config != "W13") {
                return 1;
            }
            if (config == "W13") {
                return cover.upsets <= 3 ? 2 : -1;
            }
            if (config == "W7T4" && cover.doubleUpsets <= 3) {
                return 2;
            }
            return cover.upsets <= 4 ? 2 : -1;
    }
    return -1;
}

std::vector<std::string> shapeFaults(const ReductionSystem& system) {
    std::vector<std::string> faults;
    if (static_cast<int>(system.doublePatterns.size()) != system.doubles ||
        static_cast<int>(system.triplePatterns.size()) != system.triples) {
        faults.push_back("pattern count differs from W and T");
        // Stops early, because the per-key loop would index past the end of a vector that is too
        // short.
        return faults;
    }
    for (int key = 0; key < system.keyCount(); ++key) {
        const std::string& pattern =
            key < system.doubles ? system.doublePatterns[key] : system.triplePatterns[key - system.doubles];
        const std::string name = key < system.doubles ? "D" + std::to_string(key + 1)
                                                      : "T" + std::to_string(key - system.doubles + 1);
        if (static_cast<int>(pattern.size()) != system.lineCount) {
            faults.push_back(name + " has " + std::to_string(pattern.size()) + " characters, not " +
                             std::to_string(system.lineCount));
            // The character check is skipped for a pattern of the wrong length, so symbol() is
            // only asked about lines the pattern has.
            continue;
        }
        for (int line = 0; line < system.lineCount; ++line) {
            if (system.symbol(key, line) < 0) {
                faults.push_back(name + " holds '" + pattern[line] + "' at line " + std::to_string(line + 1));
                // Only the first bad character of each key is reported.
                break;
            }
        }
    }
    return faults;
}

std::string statsText(const SystemStats& s) {
    return std::to_string(s.ke5) + "/" + std::to_string(s.ke6) + "/" + std::to_string(s.ke7) + "/" +
           std::to_string(s.kkk) + " multiple " + std::to_string(s.multi[0]) + "/" +
           std::to_string(s.multi[1]) + "/" + std::to_string(s.multi[2]) + "/" + std::to_string(s.multi[3]);
}

}  // namespace

std::string guaranteeText(const ReductionSystem& system) {
    switch (system.family) {
        case SystemFamily::kBLeft:
        case SystemFamily::kNamed:
            return "every result within 1 miss";
        case SystemFamily::kNewBLeft:
            return "every result within 2 misses";
        case SystemFamily::kBRight:
            return "up to 3 upsets within 1 miss, 4 upsets within 2";
        case SystemFamily::kNewBRight:
            if (system.configText() == "W13") {
                return "up to 3 upsets within 2 misses";
            }
            if (system.configText() == "W7T4") {
                return "no upset within 1 miss, up to 4 upsets or 3 double upsets within 2";
            }
            return "no upset within 1 miss, up to 4 upsets within 2";
    }
    return "";
}

std::vector<std::string> verifySystem(const ReductionSystem& system) {
    std::vector<std::string> faults = shapeFaults(system);
    if (!faults.empty()) {
        return faults;
    }
    std::set<std::string> lines;
    // A line is read down the patterns, the line-th character of every double then every triple;
    // shapeFaults has already made each pattern lineCount long.
    for (int line = 0; line < system.lineCount; ++line) {
        std::string text;
        for (const auto& pattern : system.doublePatterns) {
            text += pattern[line];
        }
        for (const auto& pattern : system.triplePatterns) {
            text += pattern[line];
        }
        if (!lines.insert(text).second) {
            faults.push_back("line " + std::to_string(line + 1) + " repeats an earlier line");
        }
    }
    long long missed = 0;
    scanResults(system, [&](const ResultCover& cover) {
        const int allowed = allowedMisses(system, cover);
        // Results with no promise (-1) never count as missed.
        if (allowed >= 0 && cover.nearest > allowed) {
            ++missed;
        }
    });
    if (missed > 0) {
        faults.push_back(std::to_string(missed) + " results miss the guarantee");
    }
    // Named systems carry no stored statistics, so that check is skipped for them.
    if (system.family != SystemFamily::kNamed) {
        const SystemStats computed = systemStatistics(system);
        if (!system.stats) {
            faults.push_back("no stored statistics");
        } else if (*system.stats != computed) {
            faults.push_back("stored statistics " + statsText(*system.stats) + " but the lines give " +
                             statsText(computed));
        }
    }
    return faults;
}

}  // namespace vuna
