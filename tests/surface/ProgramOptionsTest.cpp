#include "surface/ProgramOptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vuna {
namespace {

TEST(ProgramOptionsTest, ReadsEveryFormOfTheOptions) {
    EXPECT_EQ(parseProgramOptions({}).folder, std::nullopt);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--folder", "/data/x"}, std::vector<std::string>{"--folder=/data/x"}}) {
        const ProgramOptions options = parseProgramOptions(args);
        EXPECT_EQ(options.folder, "/data/x");
        EXPECT_FALSE(options.userFolder);
    }
    const ProgramOptions all =
        parseProgramOptions({"--user-folder", "--screenshot=a b.png", "-h", "--version"});
    EXPECT_TRUE(all.userFolder);
    EXPECT_EQ(all.screenshot, "a b.png");
    EXPECT_TRUE(all.help);
    EXPECT_TRUE(all.version);
    EXPECT_EQ(parseProgramOptions({"--folder="}).folder, "") << "left to the folder rule to refuse";
}

TEST(ProgramOptionsTest, RefusesWhatItCannotMean) {
    const std::vector<std::string> bad[] = {
        {"--folder"},
        {"--folder", "a", "--folder", "b"},
        {"--folder=a", "--folder", "b"},
        {"--help", "-h"},
        {"--user-folder=yes"},
        {"--fold", "a"},
        {"file.vnp"},
        {"--folder", "a", "--user-folder"},
    };
    for (const auto& args : bad) {
        EXPECT_THROW(parseProgramOptions(args), std::invalid_argument) << ::testing::PrintToString(args);
    }
}

}  // namespace
}  // namespace vuna
