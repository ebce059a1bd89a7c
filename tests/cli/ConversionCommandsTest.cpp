#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace vuna {
namespace {

using test::TempFolder;

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the vuna tool with the arguments (already quoted for the shell).
ToolRun runVuna(const std::string& arguments, const TempFolder& folder) {
    const std::string errPath = folder.file("stderr.txt");
    const std::string command = std::string(VUNA_CLI_PATH) + " " + arguments + " 2>" + errPath;
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun run{-1, {}, {}};
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errPath);
    std::getline(err, run.err, '\0');
    return run;
}

std::string writeFile(const TempFolder& folder, const std::string& name, const std::string& contents) {
    folder.write(name, contents);
    return folder.file(name);
}

const std::string kW3 = "--sheet 10,10,10,1,1,1,1,1,1,1,1,1,1";

TEST(ConvertCommand, HConversionPrintsLinesOrTheJsonObject) {
    TempFolder folder;
    const ToolRun json = runVuna("convert h " + kW3 + " --level 2 --json", folder);
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.out,
              "{\"lines\":[\"1111111111111\"],\"KE5\":1,\"KE6\":3,\"KE7\":3,\"KKK\":8,\"multi\":[0,0,0,0],"
              "\"kept\":1,"
              "\"favouriteHits\":0,\"favouriteMatchCount\":0,\"systemCode\":[0,0],\"W\":3,\"T\":0}\n");
    const ToolRun lines = runVuna("convert h " + kW3 + " --level 2", folder);
    EXPECT_EQ(lines.out, "1111111111111\n");
}

TEST(ConvertCommand, AConvertedListEvaluatesToTheSameStatistics) {
    TempFolder folder;
    const std::string sheet = "--sheet 1*0,02,102,1,1*02+,1,1,1,0,0,0,2,12";
    const ToolRun converted =
        runVuna("convert a3 " + sheet + " --level 12 --depth 20 --priority 5:2", folder);
    ASSERT_EQ(converted.exitCode, 0) << converted.err;
    const std::string list = writeFile(folder, "list.txt", converted.out);
    const ToolRun evaluated =
        runVuna("evaluate --sheet 10,02,102,1,102,1,1,1,0,0,0,2,12 --list " + list + " --json", folder);
    ASSERT_EQ(evaluated.exitCode, 0) << evaluated.err;
    const ToolRun again =
        runVuna("convert a3 " + sheet + " --level 12 --depth 20 --priority 5:2 --json", folder);
    const std::size_t from = again.out.find("\"KE5\"");
    const std::size_t to = again.out.find(",\"favouriteHits\"");
    ASSERT_NE(to, std::string::npos);
    EXPECT_NE(evaluated.out.find(again.out.substr(from, to - from)), std::string::npos)
        << evaluated.out << " vs " << again.out;
}

TEST(ConvertCommand, FavouritesAndPriorityMatchesShapeTheList) {
    TempFolder folder;
    // Match 2 first, its away win before its draw.
    const ToolRun run = runVuna(
        "convert a2 --sheet 1*0,02*,1*02+,1,1,10,1,1,0,102,0,2,2 --priority 2:2,6,10:0 "
        "--level 18 --limit 1 --json",
        folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(R"("lines":["1211111101022"])"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"("favouriteMatchCount":3)"), std::string::npos) << run.out;
}

TEST(ConvertCommand, LimitAndAccuracyFirstReachTheGreedySteps) {
    TempFolder folder;
    // Four and five triples; the triples run last in the expansion, match 1 fastest. With --limit 2 one
    // greedy step adds the first uncovered line, or the last one when accuracy comes first.
    const std::string t4 = " --sheet 102,102,102,102,1,1,1,1,1,1,1,1,1 --limit 2";
    const std::string t5 = " --sheet 102,102,102,102,102,1,1,1,1,1,1,1,1 --limit 2";
    struct Case {
        std::string args;
        std::string lines;
    };
    const Case cases[] = {
        {"a2" + t4, "1111111111111\n0011111111111\n"},
        {"a2" + t4 + " --accuracy-first", "1111111111111\n2222111111111\n"},
        {"a3" + t4, "1111111111111\n0001111111111\n"},
        // The improved H conversion thins to three lines and always takes accuracy first.
        {"h-plus" + t5, "1111111111111\n0000111111111\n2222111111111\n0022211111111\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runVuna("convert " + c.args, folder);
        EXPECT_EQ(run.exitCode, 0) << c.args << ": " << run.err;
        EXPECT_EQ(run.out, c.lines) << c.args;
    }
}

TEST(ConvertCommand, ARandomRunRepeatsWithItsSeed) {
    TempFolder folder;
    const std::string args =
        "convert h --sheet 10,02,12,10,102,102,102,1,1,1,1,1,1 --level 15 --random --seed ";
    const ToolRun first = runVuna(args + "7", folder);
    EXPECT_EQ(first.out, runVuna(args + "7", folder).out);
    EXPECT_NE(first.out, runVuna(args + "8", folder).out);
}

TEST(EvaluateCommand, PrintsTheFiveReportLines) {
    TempFolder folder;
    const std::string list = writeFile(folder, "list.txt", "1 1 1 1 1 1 1 1 1 1 1 1 1\r\n\r\n");
    const ToolRun run = runVuna("evaluate " + kW3 + " --list " + list, folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "１等 : 1 / 8 = 12.5%\n２等 : 3 / 8 = 37.5%\n３等 : 3 / 8 = 37.5%\n合計 : 7 / 8 = 87.5%\n"
              "複数当選 : 0 / 8 = 0%（２=0 : ３=0 : ４=0 : 4<0 ）\n");
}

TEST(CheckCommand, PrintsHitsReachableHitsAndPrizes) {
    TempFolder folder;
    const std::string list = writeFile(folder, "list.txt", "1021021021011\n2221021021022\n");
    const ToolRun open = runVuna("check --results 10210210210-- --list " + list, folder);
    EXPECT_EQ(open.exitCode, 0) << open.err;
    EXPECT_EQ(open.out, "1\t11\t13\n2\t9\t11\n１等=1:２等=0:３等=1\n");
    const ToolRun decided = runVuna("check --results 1021021021011 --list " + list + " --json", folder);
    EXPECT_EQ(decided.out, "{\"hits\":[13,9],\"prizes\":[1,0,0],\"best\":13}\n");
    const ToolRun json = runVuna("check --results 10210210210-- --list " + list + " --json", folder);
    EXPECT_EQ(json.out, "{\"hits\":[11,9],\"reachable\":[13,11],\"prizes\":[1,0,1]}\n");
}

TEST(CheckCommand, ListLinesMayEndInCrLfOrALoneCr) {
    TempFolder folder;
    for (const char* text : {"1111111111111\r2222222222222\r", "1111111111111\r\n2222222222222",
                             "1111111111111\n\r2222222222222\n"}) {
        const std::string list = writeFile(folder, "list.txt", text);
        const ToolRun run = runVuna("check --results 1111111111111 --list " + list, folder);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "1\t13\n2\t0\n１等=1:２等=0:３等=0\n") << text;
    }
}

TEST(ConversionCommands, RefuseOrRejectBadRequestsWithOneLine) {
    TempFolder folder;
    const std::string good = writeFile(folder, "good.txt", "1111111111111\n");
    const std::string bad = writeFile(folder, "bad.txt", "1111111111111\n111111111111x\n");
    const std::string empty = writeFile(folder, "empty.txt", "\n");
    const std::string crOnly = writeFile(folder, "cr.txt", "1111111111111\r111111111111x\r");
    // One byte over the largest file the tool reads (sparse, so it costs no disk).
    const std::string huge = writeFile(folder, "huge.txt", "");
    std::filesystem::resize_file(huge, (64u << 20) + 1);
    const std::string big = writeFile(folder, "big.txt", [] {
        std::string text;
        for (int i = 0; i < 1501; ++i)
            text += "1111111111111\n";
        return text;
    }());
    struct Case {
        std::string args;
        int exitCode;
        std::string inMessage;
    };
    const Case cases[] = {
        {"convert h --sheet 10,10,10,1,1,1,1,1,1,1,1,1", 2, "--sheet"},
        {"convert h --sheet 10,10,11,1,1,1,1,1,1,1,1,1,1", 2, "group 3"},
        {"convert h --sheet 10,10,10,1*,1,1,1,1,1,1,1,1,1", 2, "group 4"},
        {"convert h --sheet 10,10,10,,1,1,1,1,1,1,1,1,1", 2, "group 4"},
        {"convert h --sheet 1*0*,10,10,1,1,1,1,1,1,1,1,1,1", 2, "group 1"},
        {"convert h --sheet 10,10,10,3,1,1,1,1,1,1,1,1,1", 2, "group 4"},
        {"convert h " + kW3 + " --priority 4", 2, "--priority"},
        {"convert h " + kW3 + " --priority 1:2", 2, "--priority"},
        {"convert h " + kW3 + " --priority 1,2,3,1", 2, "--priority"},
        {"convert h " + kW3 + " --priority 1,1", 2, "--priority"},
        {"convert h " + kW3 + " --level 19", 2, "--level"},
        {"convert h " + kW3 + " --depth", 2, "--depth"},
        {"convert x " + kW3, 2, "METHOD"},
        {"convert h " + kW3 + " --random --random", 2, "--random: given twice"},
        {"convert a2 " + kW3 + " --accuracy-first --limit 2 --accuracy-first", 2,
         "--accuracy-first: given twice"},
        {"convert h " + kW3 + " --level 2 --level 3", 2, "--level: given twice"},
        {"convert h " + kW3 + " --bogus", 2, "--bogus"},
        {"evaluate " + kW3 + " --list " + good + " --json --json", 2, "--json: given twice"},
        {"", 2, "missing command"},
        {"convertt " + kW3, 2, "unknown command 'convertt'"},
        {"convert h --sheet 1,1,1,1,1,1,1,1,1,1,1,1,1", 1, ""},
        {"convert h --sheet 102,102,102,102,102,102,102,102,102,10,1,1,1 --level 9", 1, ""},
        {"convert h --sheet 10,10,10,10,10,10,10,10,10,10,10,10,10 --level 18", 1, "level 18"},
        {"convert h --sheet 10,10,10,10,10,10,10,10,10,10,10,10,10 --level 16", 1, "1500"},
        {"evaluate --sheet 10,10,102,102,102,102,102,102,102,102,102,1,1 --list " + good, 1, ""},
        {"evaluate " + kW3 + " --list " + bad, 2, "bad.txt:2"},
        {"evaluate " + kW3 + " --list " + crOnly, 2, "cr.txt:2: 'x' is not an outcome digit"},
        {"evaluate " + kW3 + " --list " + huge, 2, "huge.txt' is too large"},
        {"evaluate " + kW3 + " --list - <" + huge, 2, "standard input is too large"},
        {"results ranking --data " + huge, 2, "huge.txt' is too large"},
        {"results ranking --data " + empty, 0, "warning: --data"},
        {"results team 2147483648 --data " + good, 2, "CODE: '2147483648' is out of range"},
        {"results team 1.5 --data " + good, 2, "CODE: '1.5' is not a whole number"},
        {"results predict --draw 1e10 --data " + good, 2, "--draw: '1e10' is out of range"},
        {"convert h " + kW3 + " --level 99999999999999999999", 2,
         "--level: '99999999999999999999' is out of range"},
        {"convert h " + kW3 + " --level 2 --level 2", 2, "--level: given twice"},
        {"results ranking --data " + good + " --data " + good, 2, "--data: given twice"},
        {"results predict --draw 1 --draw 1 --data " + good, 2, "--draw: given twice"},
        {"systems --verify --verify", 2, "--verify: given twice"},
        {"check --results 1111111111111 --list " + empty, 1, "empty"},
        {"check --results 1111111111111 --list " + big, 1, "1500"},
        {"check --results 111111111111x --list " + good, 2, "--results"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runVuna(c.args, folder);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        EXPECT_NE(run.err.find(c.inMessage), std::string::npos) << c.args << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << ": " << run.err;
        EXPECT_EQ(run.err.find('\r'), std::string::npos) << c.args << ": " << run.err;
    }
}

}  // namespace
}  // namespace vuna
