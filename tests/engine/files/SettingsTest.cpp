#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/files/Settings.h"
#include "engine/text/Cp932.h"
#include "support/TempFolder.h"

namespace vuna {
namespace {

TEST(Settings, DefaultsWriteTheFirstStartRecord) {
    EXPECT_EQ(settingsRecord(Settings{}), "\"\",0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0\r\n");
}

TEST(Settings, AFileOfFiveFieldsKeepsTheDefaultsForTheRest) {
    Settings s;
    EXPECT_EQ(readSettingsRecord("\"memo\",-12,30,150,160\r\n", s), 5);
    EXPECT_EQ(s.keptText, "memo");
    EXPECT_EQ(s.markFromRight, -12);
    EXPECT_EQ(s.markPitchY, 160);
    EXPECT_EQ(s.printDrawNumber, 1);
    EXPECT_EQ(s.searchDepth, 0);
}

TEST(Settings, ADamagedFieldStopsTheReadingThere) {
    Settings s;
    EXPECT_EQ(readSettingsRecord("\"\",1,2,3,4,12,9,3,1,0,300,2,1,5,1,1,500\r\n", s), 10);
    EXPECT_EQ(s.rememberSettings, 0);
    EXPECT_EQ(s.fixedMode, 1);
    EXPECT_EQ(s.startHLevel, 0) << "300 does not fit a byte";
    EXPECT_EQ(s.printDrawNumber, 1);
}

TEST(Settings, FileRoundTripsInCp932WithAnAtomicWrite) {
    test::TempFolder folder;
    Settings s;
    s.keptText = "ｖｕｎａ①";
    s.hLevel = 18;
    s.searchDepth = 500;
    s.dupLowerBound = 11;
    ASSERT_TRUE(saveSettingsFile(folder.file(kSettingsFileName), s));
    EXPECT_EQ(folder.read(kSettingsFileName), utf8ToCp932(settingsRecord(s)));
    Settings back;
    EXPECT_EQ(loadSettingsFile(folder.file(kSettingsFileName), back), kSettingsFieldCount);
    EXPECT_EQ(back, s);
}

TEST(Settings, AMissingFileReadsNothingAndAReadOnlyFolderRefusesTheWrite) {
    test::TempFolder folder;
    Settings s;
    EXPECT_EQ(loadSettingsFile(folder.file("none.ini"), s), 0);
    EXPECT_EQ(s, Settings{});
    EXPECT_FALSE(saveSettingsFile(folder.file("missing/" + std::string(kSettingsFileName)), s));
    folder.write(kSettingsFileName, "\"old\"\r\n");
    chmod(folder.path().c_str(), 0555);
    if (access(folder.path().c_str(), W_OK) == 0)
        GTEST_SKIP() << "root writes anywhere";
    EXPECT_FALSE(saveSettingsFile(folder.file(kSettingsFileName), s));
    EXPECT_EQ(folder.read(kSettingsFileName), "\"old\"\r\n");
}

}  // namespace
}  // namespace vuna
