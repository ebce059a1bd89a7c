#include <gtest/gtest.h>

#include "SystemCliRun.h"

namespace vuna::test {
namespace {

TEST(SystemsCommandTest, ListsEverySystem) {
    const SystemCliRun run = runSystemCli("systems");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 124u);
    EXPECT_EQ(run.lines.front(), "b-left\t0\t3\t5\tevery result within 1 miss");
    EXPECT_EQ(run.lines.back(), "named\t4\t3\t48\tevery result within 1 miss");
}

TEST(SystemsCommandTest, VerifiesEverySystem) {
    const SystemCliRun run = runSystemCli("systems --verify");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 125u);
    for (std::size_t i = 0; i + 1 < run.lines.size(); ++i) {
        EXPECT_TRUE(run.lines[i].ends_with("\tok")) << run.lines[i];
    }
    EXPECT_EQ(run.lines.back(), "verified 124 systems: all sound");
    EXPECT_EQ(runSystemCli("systems --check").exitCode, 2);
}

}  // namespace
}  // namespace vuna::test
