#include <gtest/gtest.h>
#include <sys/wait.h>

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
          "results predict", "results ranking --data missing.dat", "results", "results foo"}) {
        EXPECT_EQ(runVuna(m_folder.path(), args).exitCode, 2) << args;
    }
}

}  // namespace
}  // namespace vuna
