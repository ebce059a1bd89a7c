#include <gtest/gtest.h>

#include "SystemCliRun.h"
#include "support/TempFolder.h"

namespace vuna::test {
namespace {

TEST(CliConventionsTest, HelpGoesToStandardOutputAndSucceeds) {
    const SystemCliRun summary = runSystemCli("--help");
    EXPECT_EQ(summary.exitCode, 0);
    EXPECT_TRUE(summary.err.empty());
    ASSERT_FALSE(summary.lines.empty());
    EXPECT_EQ(summary.lines[0], "usage:");
    for (const char* command : {"convert", "evaluate", "check", "systems", "results"}) {
        EXPECT_NE(summary.out.find(std::string("vuna ") + command), std::string::npos) << command;
    }
    for (const char* same : {"-h", "help"}) {
        const SystemCliRun run = runSystemCli(same);
        EXPECT_EQ(run.exitCode, 0) << same;
        EXPECT_EQ(run.out, summary.out) << same;
    }
    // A command's own usage, however it is asked for, and whatever else is on the line.
    for (const char* asked : {"check --help", "help check", "check --results 1 -h", "--help check"}) {
        const SystemCliRun run = runSystemCli(asked);
        EXPECT_EQ(run.exitCode, 0) << asked;
        ASSERT_GE(run.lines.size(), 2u) << asked;
        EXPECT_EQ(run.lines[1], "  vuna check --results RESULTS --list FILE [--json]") << asked;
    }
    const SystemCliRun unknown = runSystemCli("help nothing");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.out.empty());
    EXPECT_NE(unknown.err.find("nothing"), std::string::npos);
    EXPECT_EQ(runSystemCli("").exitCode, 2) << "no command at all is bad usage";
}

TEST(CliConventionsTest, VersionNamesTheProjectVersion) {
    const SystemCliRun run = runSystemCli("--version");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("vuna ") + VUNA_VERSION + "\n");
}

TEST(CliConventionsTest, AnOptionsValueMayFollowAnEqualsSign) {
    const TempFolder folder;
    folder.write("lines.txt", "1021102102111\n1111111111111\n");
    const std::string list = folder.file("lines.txt");
    const SystemCliRun spaced = runSystemCli("check --results 1021102-02111 --list " + list + " --json");
    ASSERT_EQ(spaced.exitCode, 0) << spaced.err;
    for (const std::string& joined : {"check --results=1021102-02111 --list=" + list + " --json",
                                      "check --results 1021102-02111 --list=" + list + " --json"}) {
        const SystemCliRun run = runSystemCli(joined);
        EXPECT_EQ(run.exitCode, 0) << joined << ": " << run.err;
        EXPECT_EQ(run.out, spaced.out) << joined;
    }
    const std::string sheet = "10,02,102,1,1,1,1,1,0,0,0,2,2";
    EXPECT_EQ(runSystemCli("convert h --sheet=" + sheet + " --level=5").out,
              runSystemCli("convert h --sheet " + sheet + " --level 5").out);

    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case bad[] = {
        {"check --results=1021102-02111 --list " + list + " --json=yes", "--json: takes no value"},
        {"check --results=1021102-02111 --list " + list + " --colour=red", "--colour: unknown option"},
        {"check --results=1021102-02111 --results 1021102-02111 --list " + list, "--results: given twice"},
        {"convert h --sheet=" + sheet + " --level=", "--level"},
    };
    for (const Case& c : bad) {
        const SystemCliRun run = runSystemCli(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
}

TEST(CliConventionsTest, OutputThatCannotBeWrittenFails) {
    for (const char* redirect : {">/dev/full", ">&-"}) {
        for (const char* command : {"systems", "--help", "--version"}) {
            const SystemCliRun run = runSystemCli(std::string(command) + " " + redirect);
            EXPECT_EQ(run.exitCode, 2) << command << " " << redirect;
            EXPECT_NE(run.err.find("vuna: cannot write standard output"), std::string::npos)
                << command << " " << redirect << ": " << run.err;
        }
    }
}

}  // namespace
}  // namespace vuna::test
