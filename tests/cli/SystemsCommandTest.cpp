#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <sstream>
#include <string>

namespace {

struct VunaRun {
    int exitCode = -1;
    std::string out;
};

// Runs the vuna tool with the arguments (a shell word list) and collects its standard output.
VunaRun runVuna(const std::string& arguments) {
    VunaRun run;
    const std::string command = std::string(VUNA_CLI_PATH) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(SystemsCommandTest, ListsEverySystem) {
    const VunaRun run = runVuna("systems");
    EXPECT_EQ(run.exitCode, 0);
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 124u);
    EXPECT_EQ(lines.front(), "b-left\t0\t3\t5\tevery result within 1 miss");
    EXPECT_EQ(lines.back(), "named\t4\t3\t48\tevery result within 1 miss");
}

TEST(SystemsCommandTest, VerifiesEverySystem) {
    const VunaRun run = runVuna("systems --verify");
    EXPECT_EQ(run.exitCode, 0);
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 125u);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].ends_with("\tok")) << lines[i];
    }
    EXPECT_EQ(lines.back(), "verified 124 systems: all sound");
    EXPECT_EQ(runVuna("systems --check").exitCode, 2);
}

}  // namespace
