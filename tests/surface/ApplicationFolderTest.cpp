#include "surface/ApplicationFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "support/TempFolder.h"

namespace vuna {
namespace {

namespace fs = std::filesystem;

// A home with a current folder, a folder named by option or variable, and an installed sample folder.
class ApplicationFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root.file("home"));
        fs::create_directories(root.file("work/named"));
        fs::create_directories(root.file("sample"));
        root.write("sample/siai.txt", "card");
        root.write("sample/S1.WAV", "wave");
    }

    FolderSources sources() const {
        FolderSources s;
        s.home = root.file("home");
        s.currentFolder = root.file("work");
        s.sampleFolder = root.file("sample");
        return s;
    }

    test::TempFolder root;
};

TEST_F(ApplicationFolderTest, TheFirstGivenSourceWins) {
    struct Case {
        const char* name;
        std::optional<std::string> option;
        std::string variable;
        bool userFolder;
        std::string dataHome;
        std::string expected;  // below the test's root
    };
    const std::string r = root.path() + "/";
    const Case cases[] = {
        {"nothing: the current folder", {}, "", false, "", "work"},
        {"option", r + "work/named", "", false, "", "work/named"},
        {"relative option, from the current folder", "named/", "", false, "", "work/named"},
        {"option before variable", r + "work/named", r + "home", true, "", "work/named"},
        {"variable", {}, r + "work/named", false, "", "work/named"},
        {"variable before the desktop entry's folder", {}, r + "work/named", true, "", "work/named"},
        {"user folder in the data home", {}, "", true, r + "data", "data/vuna"},
        {"user folder without a data home", {}, "", true, "", "home/.local/share/vuna"},
        {"a relative data home does not count", {}, "", true, "data", "home/.local/share/vuna"},
    };
    for (const Case& c : cases) {
        FolderSources s = sources();
        s.folderOption = c.option;
        s.folderVariable = c.variable;
        s.userFolder = c.userFolder;
        s.dataHome = c.dataHome;
        const ApplicationFolder folder = ApplicationFolder::choose(s);
        EXPECT_EQ(fs::path(folder.path()), fs::path(r + c.expected).lexically_normal()) << c.name;
        EXPECT_TRUE(folder.writable()) << c.name;
    }
}

TEST_F(ApplicationFolderTest, AMissingNamedFolderIsAClearError) {
    for (const bool byOption : {true, false}) {
        FolderSources s = sources();
        if (byOption) {
            s.folderOption = "missing";
        } else {
            s.folderVariable = "missing";
        }
        try {
            ApplicationFolder::choose(s);
            ADD_FAILURE() << "no error for a missing folder";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(byOption ? "--folder" : "VUNA_FOLDER"), std::string::npos) << message;
            EXPECT_NE(message.find(root.file("work/missing")), std::string::npos) << message;
        }
        EXPECT_FALSE(fs::exists(root.file("work/missing"))) << "a named folder is never made";
    }
    FolderSources s = sources();
    s.folderOption = root.file("sample/siai.txt");
    EXPECT_THROW(ApplicationFolder::choose(s), std::runtime_error) << "a file is no folder";
    s = sources();
    s.userFolder = true;
    s.home = "";
    EXPECT_THROW(ApplicationFolder::choose(s), std::runtime_error) << "no home for the per-user folder";
}

TEST_F(ApplicationFolderTest, TheUserFolderIsSeededOnceAndNotAgain) {
    FolderSources s = sources();
    s.userFolder = true;
    const std::string user = root.file("home/.local/share/vuna");

    const ApplicationFolder first = ApplicationFolder::choose(s);
    EXPECT_TRUE(first.created());
    EXPECT_EQ(root.read("home/.local/share/vuna/siai.txt"), "card");
    EXPECT_EQ(root.read("home/.local/share/vuna/S1.WAV"), "wave");
    // Nothing of the seeding is left beside the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(root.file("home/.local/share")), fs::directory_iterator()),
              1);

    // The user's own changes stay: a deleted sample file is not brought back, an edited one not reset.
    fs::remove(user + "/S1.WAV");
    root.write("home/.local/share/vuna/siai.txt", "mine");
    const ApplicationFolder second = ApplicationFolder::choose(s);
    EXPECT_FALSE(second.created());
    EXPECT_FALSE(fs::exists(user + "/S1.WAV"));
    EXPECT_EQ(root.read("home/.local/share/vuna/siai.txt"), "mine");

    // Without an installed sample folder the new folder starts empty.
    s.dataHome = root.file("elsewhere");
    s.sampleFolder = root.file("no-sample");
    const ApplicationFolder empty = ApplicationFolder::choose(s);
    EXPECT_TRUE(empty.created());
    EXPECT_TRUE(fs::is_empty(empty.path()));
}

TEST_F(ApplicationFolderTest, AnUnwritableFolderIsReportedNotRefused) {
    // A folder that even the superuser cannot write to, so that the test holds when run as root.
    FolderSources s = sources();
    s.folderOption = "/proc";
    const ApplicationFolder folder = ApplicationFolder::choose(s);
    EXPECT_EQ(folder.path(), "/proc");
    EXPECT_FALSE(folder.writable());
    if (::geteuid() != 0) {
        fs::permissions(root.file("work/named"), fs::perms::owner_read | fs::perms::owner_exec);
        s.folderOption = root.file("work/named");
        EXPECT_FALSE(ApplicationFolder::choose(s).writable());
    }
    EXPECT_TRUE(fs::is_empty(root.file("work/named"))) << "the write check leaves nothing behind";
    EXPECT_TRUE(ApplicationFolder::choose(sources()).writable());
    EXPECT_EQ(std::distance(fs::directory_iterator(root.file("work")), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace vuna
