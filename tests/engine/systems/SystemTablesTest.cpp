#include <gtest/gtest.h>

#include "engine/systems/SystemCode.h"
#include "engine/systems/SystemCoverage.h"
#include "engine/systems/SystemTableData.h"
#include "engine/systems/SystemTables.h"
#include "engine/systems/SystemVerifier.h"

namespace vuna {
namespace {

std::string nameOf(const ReductionSystem& system) {
    return std::string(familyName(system.family)) + " " + system.configText();
}

// A typo in any pattern, group or stored figure fails here.
TEST(SystemTablesTest, EverySystemKeepsItsGuaranteeAndStatistics) {
    int count = 0;
    for (const SystemFamily family : allFamilies()) {
        for (const ReductionSystem& system : systemsOf(family)) {
            ++count;
            const auto faults = verifySystem(system);
            for (const std::string& fault : faults) {
                ADD_FAILURE() << nameOf(system) << ": " << fault;
            }
        }
    }
    EXPECT_EQ(count, 124);
}

TEST(SystemTablesTest, VerifierFindsFaultsInAlteredSystems) {
    const ReductionSystem& sound = *findSystem(SystemFamily::kBLeft, 2, 1);  // D1-D2 343, T1 120
    struct Case {
        const char* what;
        void (*alter)(ReductionSystem&);
    };
    const Case cases[] = {
        {"guarantee", [](ReductionSystem& s) { s.triplePatterns[0] = "110"; }},
        {"length", [](ReductionSystem& s) { s.doublePatterns[1] = "3434"; }},
        {"symbol", [](ReductionSystem& s) { s.doublePatterns[0] = "353"; }},
        {"repeat",
         [](ReductionSystem& s) {
             s.doublePatterns = {"3433", "3433"};
             s.triplePatterns = {"1201"};
             s.lineCount = 4;
         }},
        {"statistics", [](ReductionSystem& s) { s.stats->multi[1] += 1; }},
        {"upsets",
         [](ReductionSystem& s) {
             s.family = SystemFamily::kBRight;
             s.doublePatterns = {"344", "343"};
         }},
    };
    for (const Case& c : cases) {
        ReductionSystem altered = sound;
        c.alter(altered);
        EXPECT_FALSE(verifySystem(altered).empty()) << c.what;
    }
    EXPECT_TRUE(verifySystem(sound).empty());
}

TEST(SystemTablesTest, FamiliesHoldTheirSystems) {
    EXPECT_EQ(systemsOf(SystemFamily::kBLeft).size(), 19u);
    EXPECT_EQ(systemsOf(SystemFamily::kBRight).size(), 78u);
    EXPECT_EQ(systemsOf(SystemFamily::kNewBLeft).size(), 4u);
    EXPECT_EQ(systemsOf(SystemFamily::kNewBRight).size(), 3u);
    EXPECT_EQ(systemsOf(SystemFamily::kNamed).size(), 20u);
    // Every B-right system has the line count of the full list, and no pair has two systems.
    for (const ConfigCount& entry : bRightCounts()) {
        int doubles = 0;
        int triples = 0;
        ASSERT_TRUE(parseConfig(entry.config, doubles, triples)) << entry.config;
        const ReductionSystem* system = findSystem(SystemFamily::kBRight, doubles, triples);
        ASSERT_NE(system, nullptr) << entry.config;
        EXPECT_EQ(system->lineCount, entry.lineCount) << entry.config;
    }
    for (const SystemFamily family : allFamilies()) {
        const auto& systems = systemsOf(family);
        for (std::size_t i = 0; i < systems.size(); ++i) {
            EXPECT_EQ(findSystem(family, systems[i].doubles, systems[i].triples), &systems[i])
                << nameOf(systems[i]);
        }
    }
}

TEST(SystemTablesTest, LookupIsExact) {
    struct Case {
        SystemFamily family;
        int w;
        int t;
        int n;  // 0: no system
    };
    const Case cases[] = {
        {SystemFamily::kBLeft, 2, 1, 3},     {SystemFamily::kBLeft, 8, 0, 32},
        {SystemFamily::kBLeft, 9, 0, 0},     {SystemFamily::kBLeft, 4, 0, 4},
        {SystemFamily::kBRight, 2, 5, 0},    {SystemFamily::kBRight, 3, 4, 0},
        {SystemFamily::kBRight, 0, 11, 110}, {SystemFamily::kBRight, 13, 0, 42},
        {SystemFamily::kNewBLeft, 4, 0, 0},  {SystemFamily::kNewBRight, 4, 0, 0},
        {SystemFamily::kNewBLeft, 3, 4, 18}, {SystemFamily::kNewBRight, 7, 4, 108},
        {SystemFamily::kNamed, 4, 3, 48},    {SystemFamily::kNamed, 3, 0, 0},
        {SystemFamily::kBRight, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ReductionSystem* system = findSystem(c.family, c.w, c.t);
        EXPECT_EQ(system ? system->lineCount : 0, c.n) << familyName(c.family) << " " << configText(c.w, c.t);
    }
}

TEST(SystemTablesTest, ParseConfigRejectsMalformedTexts) {
    int w = 0;
    int t = 0;
    EXPECT_TRUE(parseConfig("W10T3", w, t));
    EXPECT_EQ(w, 10);
    EXPECT_EQ(t, 3);
    for (const char* bad : {"", "W", "T0", "W3W2", "T2W1", "W14", "W7T7", "X3", "W3 "}) {
        EXPECT_FALSE(parseConfig(bad, w, t)) << bad;
    }
}

}  // namespace
}  // namespace vuna

namespace vuna {
namespace {

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

TEST(SystemTablesTest, ProductsComeInBlockOrder) {
    const ReductionSystem& w8 = *findSystem(SystemFamily::kNewBRight, 8, 0);
    const std::vector<std::string> written = {"434333434333", "344333344333", "443433443433", "443343443343",
                                              "443334443334", "333333444444", "333333444444", "333333444444"};
    EXPECT_EQ(w8.doublePatterns, written);

    const ReductionSystem& w7t4 = *findSystem(SystemFamily::kNewBRight, 7, 4);
    EXPECT_EQ(w7t4.doublePatterns[0], repeated("344433334433", 9));
    EXPECT_EQ(w7t4.triplePatterns[0], std::string(36, '1') + std::string(36, '2') + std::string(36, '0'));

    // W13: the first 12 lines differ only in D1-D7; D8-D13 change every 12 lines.
    const ReductionSystem& w13 = *findSystem(SystemFamily::kNewBRight, 13, 0);
    const ReductionSystem& right6 = *findSystem(SystemFamily::kBRight, 6, 0);
    for (int key = 7; key < 13; ++key) {
        std::string slow;
        for (const char c : right6.doublePatterns[key - 7]) {
            slow += std::string(12, c);
        }
        EXPECT_EQ(w13.doublePatterns[key], slow) << "D" << key + 1;
    }
    EXPECT_EQ(w13.pages(), 6);
}

TEST(SystemTablesTest, NamedSystemsStoreNoFiguresButCoverWithinOneMiss) {
    const ReductionSystem& w2t2 = *findSystem(SystemFamily::kNamed, 2, 2);
    EXPECT_EQ(w2t2.label, "W2,T2-600");
    EXPECT_FALSE(w2t2.stats.has_value());
    const SystemStats stats = systemStatistics(w2t2);
    EXPECT_EQ(stats.ke5, 6);
    EXPECT_EQ(stats.ke6, 30);
    EXPECT_EQ(stats.ke7, 0);
    EXPECT_EQ(stats.kkk, 36);
    const int pages[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3};
    for (const ReductionSystem& system : systemsOf(SystemFamily::kNamed)) {
        EXPECT_EQ(system.pages(), pages[system.index]) << system.label;
    }
}

// A label names its row: "W<w>,T<t>-<price>", a part left out when it is 0, at 100 yen a line; rows keep
// their index order.
TEST(SystemTablesTest, NamedLabelsFollowTheirRows) {
    const std::span<const NamedRow> rows = namedRows();
    const auto& systems = systemsOf(SystemFamily::kNamed);
    ASSERT_EQ(rows.size(), systems.size());
    for (std::size_t i = 0; i < systems.size(); ++i) {
        const ReductionSystem& system = systems[i];
        std::string label = system.doubles > 0 ? "W" + std::to_string(system.doubles) : "";
        if (system.triples > 0) {
            label += (label.empty() ? "T" : ",T") + std::to_string(system.triples);
        }
        label += "-" + std::to_string(100 * system.lineCount);
        EXPECT_EQ(system.label, label) << i;
        EXPECT_EQ(rows[i].price, 100 * system.lineCount) << system.label;
        EXPECT_EQ(system.index, static_cast<int>(i));
        EXPECT_EQ(systemCodeOf(system),
                  (SystemCode{static_cast<std::uint8_t>(i / 4), static_cast<std::uint8_t>(i % 4)}))
            << system.label;
    }
    EXPECT_EQ(systems[0].label, "W5-700");
    EXPECT_EQ(systems[6].label, "T4-900");
    EXPECT_EQ(systems[19].label, "W4,T3-4800");
}

TEST(SystemTablesTest, TwoGroupSystemsHoldTheirLines) {
    // W1T5: pair group T1 T2 T3, single group D1 T4 T5; every line has one or two symbols off favourite.
    const ReductionSystem& system = *findSystem(SystemFamily::kBRight, 1, 5);
    ASSERT_EQ(system.lineCount, 25);
    int singles = 0;
    for (int line = 0; line < system.lineCount; ++line) {
        int off = 0;
        for (int key = 0; key < system.keyCount(); ++key) {
            off += system.symbol(key, line) != 0;
        }
        EXPECT_TRUE(off == 1 || off == 2) << line;
        singles += off == 1;
    }
    EXPECT_EQ(singles, 5);  // D1 "4", T4 and T5 "2" and "0"
    EXPECT_EQ(findSystem(SystemFamily::kBRight, 0, 11)->pages(), 6);
}

}  // namespace
}  // namespace vuna
