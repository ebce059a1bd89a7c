#include <gtest/gtest.h>

#include <algorithm>

#include "SystemCliRun.h"

namespace vuna::test {
namespace {

TEST(SystemConvertCommandTest, BConversionPrintsListAndStoredStatistics) {
    const char* const sheet = " --sheet 10,02,102,1,1,1,1,1,0,0,0,2,2";
    const SystemCliRun plain = runSystemCli(std::string("convert b-left") + sheet);
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.lines, (std::vector<std::string>{"1011111100022", "0221111100022", "1001111100022"}));

    const SystemCliRun json = runSystemCli("convert b-left --json --sheet 10,02*,1*02+,1,1,1,1,1,0,0,0,2,2");
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(
        json.out,
        "{\"lines\":[\"1211111100022\",\"0021111100022\",\"1201111100022\"],\"KE5\":3,\"KE6\":9,\"KE7\":0,"
        "\"KKK\":12,\"multi\":[4,7,0,0],\"kept\":3,\"favouriteHits\":0,\"favouriteMatchCount\":0,"
        "\"systemCode\":[3,0],\"W\":2,\"T\":1}\n");

    const SystemCliRun w5 = runSystemCli("convert newb-left --json --sheet 10,10,12,02,10,1,1,1,1,1,1,1,1");
    EXPECT_NE(w5.out.find("\"lines\":[\"1110111111111\",\"0022011111111\"],\"KE5\":2,\"KE6\":10,\"KE7\":20,"
                          "\"KKK\":32"),
              std::string::npos)
        << w5.out;
}

TEST(SystemConvertCommandTest, NamedSystemIsEvaluatedAndRecordsItsRow) {
    const SystemCliRun run = runSystemCli("convert named --json --sheet 10,02*,12,10,102,1,1,1,1,1,1,1,1");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\"KE5\":8,\"KE6\":40,\"KE7\":0,\"KKK\":48"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"systemCode\":[0,2],\"W\":4,\"T\":1}"), std::string::npos) << run.out;
    const SystemCliRun w2t2 = runSystemCli("convert named --json --sheet 10,10,102,102,1,1,1,1,1,1,1,1,1");
    EXPECT_NE(w2t2.out.find("\"KE5\":6,\"KE6\":30,\"KE7\":0,\"KKK\":36"), std::string::npos) << w2t2.out;
    EXPECT_NE(w2t2.out.find("\"systemCode\":[0,1]"), std::string::npos) << w2t2.out;
}

TEST(SystemConvertCommandTest, RandomKeysFollowTheSeed) {
    const std::string command =
        "convert b-right --random --sheet 10,10,10,10,10,10,10,10,10,10,10,10,10 --seed ";
    const SystemCliRun first = runSystemCli(command + "11");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.lines.size(), 42u);
    EXPECT_EQ(runSystemCli(command + "11").out, first.out);
    bool differs = false;
    for (int seed = 12; seed < 20 && !differs; ++seed) {
        differs = runSystemCli(command + std::to_string(seed)).out != first.out;
    }
    EXPECT_TRUE(differs);
}

TEST(SystemConvertCommandTest, RefusalsAndBadInput) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* reason;  // a part of the message on standard error
    };
    const Case cases[] = {
        {"convert b-right --sheet 10,10,102,102,102,102,102,1,1,1,1,1,1", 1, "W2T5"},  // no system
        {"convert b-left --sheet 10,10,10,10,10,10,10,10,10,1,1,1,1", 1, "W9"},
        {"convert newb-left --sheet 10,10,10,10,1,1,1,1,1,1,1,1,1", 1, "W4"},
        {"convert named --sheet 10,10,10,1,1,1,1,1,1,1,1,1,1", 1, "W3"},
        {"convert b-left --sheet 1,1,1,1,1,1,1,1,1,1,1,1,1", 1, "b-left"},     // all singles
        {"convert b-left --sheet 10,02,102,1,1,1,1,1,0,0,0,2", 2, "--sheet"},  // 12 groups
        {"convert b-left", 2, "--sheet"},                                      // no sheet
        {"convert b-left --sheet 10,02,102,1,1,1,1,1,0,0,0,2,2 --level 19", 2, "--level"},
        {"convert b-left --sheet 10,02,102,1,1,1,1,1,0,0,0,2,2 extra", 2, "extra"},
    };
    for (const Case& c : cases) {
        const SystemCliRun run = runSystemCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        EXPECT_TRUE(run.out.empty()) << c.arguments;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.arguments << ": " << run.err;
    }
}

}  // namespace
}  // namespace vuna::test
