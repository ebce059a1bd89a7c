#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/results/TeamStats.h"
#include "support/ResultsFixture.h"
#include "support/TempFolder.h"

namespace vuna {
namespace {

struct CliRun {
    int exitCode = -1;
    std::string out;
};

// Runs vuna in `folder` with the arguments (no shell metacharacters in them), standard error dropped.
CliRun runVuna(const std::string& folder, const std::string& args) {
    const std::string command = "cd '" + folder + "' && '" VUNA_CLI_PATH "' " + args + " 2>/dev/null";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer;
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class ResultsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        m_history = test::sampleHistory(60);
        m_folder.write("vuna.dat", test::resultsFileText(m_history));
        MatchCard card;
        CardEntry& e = card.mutableEntry(0);
        e.draw = 61;
        e.label = "次回";
        for (int m = 0; m < kMatchCount; ++m) {
            e.home[m] = static_cast<std::uint8_t>(m + 1);
            e.away[m] = static_cast<std::uint8_t>(m == 12 ? 40 : m + 14);  // 40 names no club
        }
        m_folder.write("siai.txt", test::matchCardText(card));
    }

    DrawHistory m_history;
    test::TempFolder m_folder;
};

TEST_F(ResultsCommand, RankingPrintsTheNineStatisticsOfEveryClub) {
    const CliRun run = runVuna(m_folder.path(), "results ranking");
    ASSERT_EQ(run.exitCode, 0);
    const auto rows = lines(run.out);
    ASSERT_EQ(rows.size(), 28u);
    const TeamStats club3 = computeTeamStats(m_history, 3);
    char expected[64];
    std::snprintf(expected, sizeof expected, "3\t市原\t%.6f\t", static_cast<double>(*club3.values[kWinRate]));
    EXPECT_EQ(rows[2].rfind(expected, 0), 0u) << rows[2];
    // Clubs 27 and 28 never play in the sample: every figure divides by zero.
    EXPECT_EQ(rows[27], "28\t横浜Ｃ\t-\t-\t-\t-\t-\t-\t-\t-\t-");
}

TEST_F(ResultsCommand, TeamPredictAndPrizes) {
    const auto team = lines(runVuna(m_folder.path(), "results team 5 --data vuna.dat").out);
    ASSERT_EQ(team.size(), 10u);
    EXPECT_EQ(team[0].rfind("matches=", 0), 0u);
    EXPECT_EQ(team[9].rfind("goals_against=", 0), 0u);

    const auto predict = lines(runVuna(m_folder.path(), "results predict --draw 61").out);
    ASSERT_EQ(predict.size(), 13u + 26u);
    EXPECT_EQ(predict[0].substr(0, 5), "1\t14\t");
    EXPECT_EQ(predict[12], "13\t40\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-");
    EXPECT_EQ(predict[13].rfind("1: ", 0), 0u);
    EXPECT_EQ(predict[14].rfind("14: ", 0), 0u);
    EXPECT_EQ(predict.back(), "40: 0 0 0 0 0");

    const auto prizes = lines(runVuna(m_folder.path(), "results prizes").out);
    ASSERT_EQ(prizes.size(), 61u);
    EXPECT_EQ(prizes[0].rfind("1\t", 0), 0u);
    EXPECT_EQ(prizes[60].rfind("average\t", 0), 0u);
}

TEST(ResultsCommandExtremes, EveryFigureIsFiniteAndNonNegativeOrADash) {
    DrawHistory h;
    h.setRange(1, 2);
    for (int d = 1; d <= 2; ++d) {
        DrawRecord& r = h.mutableRecord(d);
        r.prize = {2147483647, 2147483647, 2147483647};
        for (int m = 0; m < kMatchCount; ++m) {
            r.home[m] = static_cast<std::uint8_t>(m + 1);
            r.away[m] = static_cast<std::uint8_t>(m + 15);
            r.result[m] = static_cast<std::uint8_t>(m % 3);
            r.homeGoals[m] = 32767;
            for (auto& rates : r.voteRate)
                rates[m] = 3.4e38f;
        }
    }
    test::TempFolder folder;
    folder.write("vuna.dat", test::resultsFileText(h));
    for (const char* args : {"results ranking", "results prizes"}) {
        const CliRun run = runVuna(folder.path(), args);
        ASSERT_EQ(run.exitCode, 0) << args;
        for (const std::string& row : lines(run.out)) {
            std::istringstream fields(row);
            for (std::string field; std::getline(fields, field, '\t');) {
                const char c = field.empty() ? ' ' : field.front();
                if (field == "-" || (c & 0x80) || field == "average")
                    continue;  // a dash, a club name or the average row's label
                const double value = std::stod(field);
                EXPECT_TRUE(std::isfinite(value) && value >= 0) << args << ": " << row;
            }
        }
    }
}

TEST_F(ResultsCommand, BadArgumentsExitTwo) {
    for (const char* args :
         {"results team 29", "results team 0", "results team x", "results predict --draw 99",
          "results predict", "results ranking --data missing.dat", "results", "results foo",
          "results prizes --foo", "results team 3 --draw 61"}) {
        EXPECT_EQ(runVuna(m_folder.path(), args).exitCode, 2) << args;
    }
}

// Two draws worked out by hand: clubs 2m + 1 and 2m + 2 meet in match m + 1 (odd club at home in draw 1,
// away in draw 2) and the odd club wins, except a 1-1 draw and a cancelled match (result 3) in match 1, a
// 2-2 draw in match 10 of draw 1 and a 1-1 draw in match 11 of draw 2.
class HandMadeResults : public ::testing::Test {
protected:
    void SetUp() override {
        DrawHistory history = test::pairedHistory(2);
        DrawRecord& first = history.mutableRecord(1);
        first.prize = {123456789, 54321, 999};
        first.result[0] = 0, first.homeGoals[0] = 1, first.awayGoals[0] = 1;
        first.result[9] = 0, first.homeGoals[9] = 2, first.awayGoals[9] = 2;
        DrawRecord& second = history.mutableRecord(2);
        second.result[0] = 3, second.homeGoals[0] = 0, second.awayGoals[0] = 0;
        second.result[10] = 0, second.homeGoals[10] = 1, second.awayGoals[10] = 1;
        m_folder.write("vuna.dat", test::resultsFileText(history));
        MatchCard card;
        CardEntry& e = card.mutableEntry(0);
        e.draw = 3;
        e.label = "次回";
        for (int m = 0; m < kMatchCount; ++m) {
            e.home[m] = static_cast<std::uint8_t>(2 * m + 1);
            e.away[m] = static_cast<std::uint8_t>(2 * m + 2);
        }
        m_folder.write("siai.txt", test::matchCardText(card));
    }

    test::TempFolder m_folder;
};

TEST_F(HandMadeResults, TeamPrintsTheClubsRecord) {
    const std::pair<int, std::string> cases[] = {
        {3,
         "matches=2 wins=2 draws=0 losses=0 home_matches=1 home_wins=1 away_matches=1 away_wins=1 "
         "goals_for=3 goals_against=0"},
        {4,
         "matches=2 wins=0 draws=0 losses=2 home_matches=1 home_wins=0 away_matches=1 away_wins=0 "
         "goals_for=0 goals_against=3"},
        {19,
         "matches=2 wins=1 draws=1 losses=0 home_matches=1 home_wins=0 away_matches=1 away_wins=1 "
         "goals_for=3 goals_against=2"},
        // The cancelled match counts as played, neither won nor lost.
        {1,
         "matches=2 wins=0 draws=1 losses=0 home_matches=1 home_wins=0 away_matches=1 away_wins=0 "
         "goals_for=1 goals_against=1"},
    };
    for (const auto& [code, record] : cases) {
        const CliRun run = runVuna(m_folder.path(), "results team " + std::to_string(code));
        EXPECT_EQ(run.exitCode, 0) << code;
        std::string expected = record;
        std::replace(expected.begin(), expected.end(), ' ', '\n');
        EXPECT_EQ(run.out, expected + "\n") << code;
    }
}

TEST_F(HandMadeResults, PredictPrintsTheTenRulesAndTheLastFive) {
    std::string expected;
    for (int m = 0; m < kMatchCount; ++m) {
        const std::string clubs = std::to_string(2 * m + 1) + "\t" + std::to_string(2 * m + 2) + "\t";
        if (m == 0) {
            // Equal figures give 2, form points tie (4 and 4) and take rule 1; draw rates 0.5 + 0.5.
            expected += clubs + "2\t2\t2\t2\t2\t2\t2\t2\t0\t0\n";
        } else if (m == 9) {
            // Neither club won its home match: rules 3 and 4 give 2.
            expected += clubs + "1\t1\t2\t2\t1\t1\t1\t1\t0\t0\n";
        } else if (m == 10) {
            expected += clubs + "1\t1\t1\t1\t1\t1\t1\t1\t0\t0\n";
        } else {
            // Equal vote totals (50 + 20 each) give 2 in rule 9.
            expected += clubs + "1\t1\t1\t1\t1\t1\t1\t1\t2\t1\n";
        }
    }
    for (int code = 1; code <= 2 * kMatchCount; ++code) {
        const char* form = code <= 2       ? "4 2"
                           : code == 19    ? "1 2"
                           : code == 20    ? "3 2"
                           : code == 21    ? "2 1"
                           : code == 22    ? "2 3"
                           : code % 2 == 1 ? "1 1"
                                           : "3 3";
        expected += std::to_string(code) + ": " + form + " 0 0 0\n";
    }
    const CliRun run = runVuna(m_folder.path(), "results predict --draw 3");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, expected);
}

TEST_F(HandMadeResults, PrizesPrintEveryColumnInItsPlace) {
    // Draw 1: (1 + 11 x 50 + 2 x 30) / 13 = 47, band 3, 2 draws (J1 1, J2 1); draw 2: (1 + 11 x 20 + 30)
    // / 13, band 1, 1 draw (J1 0, J2 1). Average (611 + 251) / 26; prize averages cut to whole numbers.
    const CliRun run = runVuna(m_folder.path(), "results prizes");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "1\t47.000000\t3\t2\t1\t1\t123456789\t54321\t999\n"
              "2\t19.307692\t1\t1\t0\t1\t0\t0\t0\n"
              "average\t33.153847\t1\t2\t61728394\t27160\t499\n");
}

}  // namespace
}  // namespace vuna
