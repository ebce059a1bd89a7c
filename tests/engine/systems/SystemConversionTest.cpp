#include <gtest/gtest.h>

#include "support/FixedClock.h"
#include "support/SheetNotation.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <sstream>

#include "engine/conversion/LineCode.h"
#include "engine/conversion/ListEvaluation.h"
#include "engine/forecast/SingleList.h"
#include "engine/systems/SystemApplication.h"
#include "engine/systems/SystemConversion.h"
#include "engine/systems/SystemTables.h"

namespace vuna {
namespace {

using test::sheetOf;

// Returns the 13 rows of a list text without their CR LF.
std::vector<std::string> rowsOf(const std::string& text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        rows.push_back(text.substr(start, end - start));
    }
    return rows;
}

// A source that repeats a script of numbers.
class ScriptedSource : public UniformSource {
public:
    explicit ScriptedSource(std::vector<double> script) : m_script(std::move(script)) {}
    double next() override { return m_script[m_next++ % m_script.size()]; }
    void reseed(std::uint64_t) override { m_next = 0; }

private:
    std::vector<double> m_script;
    std::size_t m_next = 0;
};

SystemConversionResult runNamed(const ForecastSheet& sheet) {
    StandardUniformSource uniform;
    FixedClock clock;
    RunControl control;
    return runNamedSystem(sheet, ConversionParameters{}, false, uniform, clock, control);
}

const char* const kExampleSheet = "10,02,102,1,1,1,1,1,0,0,0,2,2";

TEST(SystemConversionTest, WorkedExampleGivesItsListAndStatistics) {
    StandardUniformSource uniform;
    const SystemConversionResult result =
        runBConversion(SystemFamily::kBLeft, sheetOf(kExampleSheet), true, uniform);
    ASSERT_FALSE(result.refused());
    const std::vector<std::string> expected = {" 1 0 1", " 0 2 0", " 1 2 0", " 1 1 1", " 1 1 1",
                                               " 1 1 1", " 1 1 1", " 1 1 1", " 0 0 0", " 0 0 0",
                                               " 0 0 0", " 2 2 2", " 2 2 2"};
    EXPECT_EQ(rowsOf(*result.listText), expected);
    EXPECT_EQ(result.listText->size(), 104u);
    EXPECT_EQ(lineCount(*result.listText), 3);
    EXPECT_EQ(result.stats.ke5, 3);
    EXPECT_EQ(result.stats.ke6, 9);
    EXPECT_EQ(result.stats.ke7, 0);
    EXPECT_EQ(result.stats.kkk, 12);
    EXPECT_EQ(result.stats.multiWins, (std::array<std::int64_t, 4>{4, 7, 0, 0}));
    EXPECT_EQ(result.stats.keptCount, 3);
    EXPECT_EQ(result.stats.endTime, -1);
    EXPECT_EQ(result.systemCode, (SystemCode{3, 0}));
    EXPECT_EQ(result.pageCount, 1);
    EXPECT_EQ(result.counts, (MarkCounts{2, 1}));

    const SystemConversionResult marked =
        runBConversion(SystemFamily::kBLeft, sheetOf("10,02*,10*2+,1,1,1,1,1,0,0,0,2,2"), true, uniform);
    const std::vector<std::string> rows = rowsOf(*marked.listText);
    EXPECT_EQ(rows[0], " 1 0 1");
    EXPECT_EQ(rows[1], " 2 0 2");
    EXPECT_EQ(rows[2], " 0 2 1");
    EXPECT_EQ(marked.stats, result.stats);  // the mapping only exchanges outcomes within a match
}

TEST(SystemConversionTest, FavouriteMappingRewritesEachKindOfMatch) {
    // B-left W3 is D1-D3 "34"; B-left T3 has T1 "11200".
    struct Case {
        SystemFamily family;
        const char* sheet;
        int match;
        const char* row;
    };
    const Case cases[] = {
        {SystemFamily::kBLeft, "02,10,10,1,1,1,1,1,1,1,1,1,1", 0, " 0 2"},   // "3" first marked, "4" second
        {SystemFamily::kBLeft, "02*,10,10,1,1,1,1,1,1,1,1,1,1", 0, " 2 0"},  // favourite on the second
        {SystemFamily::kBLeft, "0*2,10,10,1,1,1,1,1,1,1,1,1,1", 0, " 0 2"},  // favourite on the first
        {SystemFamily::kBLeft, "0+2,10,10,1,1,1,1,1,1,1,1,1,1", 0, " 2 0"},  // a rival alone is no favourite
        {SystemFamily::kBLeft, "102,102,102,1,1,1,1,1,1,1,1,1,1", 0, " 1 1 2 0 0"},
        {SystemFamily::kBLeft, "1*02,102,102,1,1,1,1,1,1,1,1,1,1", 0, " 1 1 2 0 0"},
        {SystemFamily::kBLeft, "10*2,102,102,1,1,1,1,1,1,1,1,1,1", 0, " 0 0 1 2 2"},  // only 本 on the draw
        {SystemFamily::kBLeft, "102*,102,102,1,1,1,1,1,1,1,1,1,1", 0, " 2 2 1 0 0"},
        {SystemFamily::kBLeft, "1+0*2,102,102,1,1,1,1,1,1,1,1,1,1", 0, " 0 0 1 2 2"},
        {SystemFamily::kBLeft, "10*2+,102,102,1,1,1,1,1,1,1,1,1,1", 0, " 0 0 2 1 1"},
        {SystemFamily::kBLeft, "102+,102,102,1,1,1,1,1,1,1,1,1,1", 0, " 1 1 2 0 0"},  // rival alone: plain
        {SystemFamily::kBLeft, "102*,102,102,1,1,1,1,1,1,1,1,1,1", 4, " 1 1 1 1 1"},  // singles untouched
    };
    StandardUniformSource uniform;
    for (const Case& c : cases) {
        const SystemConversionResult result = runBConversion(c.family, sheetOf(c.sheet), true, uniform);
        ASSERT_FALSE(result.refused()) << c.sheet;
        EXPECT_EQ(rowsOf(*result.listText)[c.match], c.row) << c.sheet;
    }
}

TEST(SystemConversionTest, FixedModeRepeatsAndRandomModeDrawsPermutations) {
    const ForecastSheet sheet = sheetOf("10,02,12,10,02,102,102,102,1,1,1,0,2");  // W5T3: B-right 27 lines
    StandardUniformSource uniform(7);
    const auto first = runBConversion(SystemFamily::kBRight, sheet, true, uniform);
    EXPECT_EQ(runBConversion(SystemFamily::kBRight, sheet, true, uniform).listText, first.listText);

    std::set<std::string> lists;
    for (int run = 0; run < 20; ++run) {
        lists.insert(*runBConversion(SystemFamily::kBRight, sheet, false, uniform).listText);
    }
    EXPECT_GT(lists.size(), 1u);

    // Keys are a permutation whatever the source gives, also for 13 keys and a source stuck at one value.
    for (const double stuck : {0.0, 0.5, 0.999999, 1.0}) {
        ScriptedSource source({stuck});
        std::vector<int> keys = assignKeys(13, false, source);
        std::sort(keys.begin(), keys.end());
        std::vector<int> all(13);
        std::iota(all.begin(), all.end(), 1);
        EXPECT_EQ(keys, all) << stuck;
    }
    ScriptedSource script({0.9, 0.0, 0.7});
    EXPECT_EQ(assignKeys(3, false, script), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(assignKeys(4, true, script), (std::vector<int>{1, 2, 3, 4}));
}

TEST(SystemConversionTest, RandomKeysKeepTheSystemUpToOrder) {
    // W13 by B-right: with random keys each line is a line of the system with its doubles relabelled.
    const ForecastSheet sheet = sheetOf("10,10,10,10,10,10,10,10,10,10,10,10,10");
    StandardUniformSource uniform(3);
    const auto result = runBConversion(SystemFamily::kBRight, sheet, false, uniform);
    ASSERT_FALSE(result.refused());
    EXPECT_EQ(lineCount(*result.listText), 42);
    EXPECT_EQ(result.stats.ke6, 336);
    // Every line has one or two upsets (outcome "0") and the all-favourite line is not one of them.
    for (const SingleLine& line : linesOfText(*result.listText)) {
        const auto upsets = std::count(line.begin(), line.end(), 0);
        EXPECT_TRUE(upsets == 1 || upsets == 2);
    }
}

TEST(SystemConversionTest, RefusalsNameTheirReasonAndKeepOrEmptyTheList) {
    StandardUniformSource uniform;
    struct Case {
        SystemFamily family;
        const char* sheet;
    };
    const Case cases[] = {
        {SystemFamily::kBRight, "10,10,102,102,102,102,102,1,1,1,1,1,1"},  // W2T5
        {SystemFamily::kBRight, "10,10,10,102,102,102,102,1,1,1,1,1,1"},   // W3T4
        {SystemFamily::kBLeft, "10,10,10,10,10,10,10,10,10,1,1,1,1"},      // W9
        {SystemFamily::kNewBLeft, "10,10,10,10,1,1,1,1,1,1,1,1,1"},        // W4
        {SystemFamily::kNewBRight, "10,10,10,10,1,1,1,1,1,1,1,1,1"},       // W4
        {SystemFamily::kBLeft, "10,02,102,1,1,1,1,1,0,0,0,2,"},            // unmarked match
        {SystemFamily::kBLeft, "1,1,1,1,1,1,1,1,1,1,1,1,1"},               // all singles
    };
    for (const Case& c : cases) {
        const auto result = runBConversion(c.family, sheetOf(c.sheet), true, uniform);
        EXPECT_TRUE(result.refused()) << c.sheet;
        EXPECT_FALSE(result.refusal.empty());
        EXPECT_FALSE(result.listText.has_value()) << c.sheet;
        EXPECT_EQ(result.systemCode, (SystemCode{0, 0}));
    }
    EXPECT_TRUE(runBConversion(SystemFamily::kBLeft, sheetOf("10,10,10,10,1,1,1,1,1,1,1,1,1"), true, uniform)
                    .system != nullptr);  // while B-left has W4
    const auto named = runNamed(sheetOf("10,10,10,1,1,1,1,1,1,1,1,1,1"));
    EXPECT_TRUE(named.refused());
    EXPECT_EQ(named.listText, std::string());
}

TEST(SystemConversionTest, NamedSystemsIgnoreFavouritesAndRecordTheirRow) {
    StandardUniformSource uniform;
    const ForecastSheet w4t1 = sheetOf("10,02*,12,10,102,1,1,1,1,1,1,1,1");
    const auto result = runNamed(w4t1);
    ASSERT_FALSE(result.refused());
    EXPECT_EQ(result.system->label, "W4,T1-800");
    EXPECT_EQ(result.systemCode, (SystemCode{0, 2}));
    EXPECT_EQ(result.stats.ke5, 8);  // evaluated: the list has 8 lines inside the sheet
    EXPECT_EQ(result.stats.ke6, 40);
    EXPECT_EQ(result.stats.favouriteMatchCount, 1);
    const std::vector<std::string> rows = rowsOf(*result.listText);
    EXPECT_EQ(rows[1], " 0 0 2 2 0 0 2 2");  // D2 33443344: "3" stays the first outcome despite its 本
    EXPECT_EQ(rows[4], " 1 1 0 2 2 0 1 1");  // T1 11022011

    const auto w4t3 = runNamed(sheetOf("10,10,10,10,102,102,102,1,1,1,1,1,1"));
    ASSERT_FALSE(w4t3.refused());
    EXPECT_EQ(lineCount(*w4t3.listText), 48);
    EXPECT_EQ(w4t3.systemCode, (SystemCode{4, 3}));
    EXPECT_EQ(w4t3.pageCount, 3);
}

}  // namespace
}  // namespace vuna

namespace vuna {
namespace {

// The stored figures of every B and new B system agree with the evaluation of its list on a sheet, an
// independent count over the grid.
TEST(SystemConversionTest, StoredFiguresMatchTheEvaluationOfTheList) {
    StandardUniformSource uniform;
    SystemClock clock;
    RunControl control;
    for (const SystemFamily family :
         {SystemFamily::kBLeft, SystemFamily::kBRight, SystemFamily::kNewBLeft, SystemFamily::kNewBRight}) {
        for (const ReductionSystem& system : systemsOf(family)) {
            ForecastSheet sheet;
            for (int match = 0; match < kMatchCount; ++match) {
                const int marks = match < system.doubles ? 2 : match < system.keyCount() ? 3 : 1;
                for (int column = 0; column < marks; ++column) {
                    sheet.grid.set(match, (column + match) % 3, true);
                }
            }
            const SystemConversionResult result = runBConversion(family, sheet, true, uniform);
            ASSERT_FALSE(result.refused()) << system.configText();
            std::vector<LineCode> codes;
            for (const SingleLine& line : linesOfText(*result.listText)) {
                codes.push_back(lineCodeOf(line));
            }
            const ConversionStats evaluated =
                evaluateList(sheet, codes, ConversionParameters{}, false, clock, control).stats;
            const std::string name = std::string(familyName(family)) + " " + system.configText();
            EXPECT_EQ(evaluated.kkk, result.stats.kkk) << name;
            EXPECT_EQ(evaluated.ke5, result.stats.ke5) << name;
            EXPECT_EQ(evaluated.ke6, result.stats.ke6) << name;
            EXPECT_EQ(evaluated.ke7, result.stats.ke7) << name;
            EXPECT_EQ(evaluated.multiWins, result.stats.multiWins) << name;
        }
    }
}

}  // namespace
}  // namespace vuna
