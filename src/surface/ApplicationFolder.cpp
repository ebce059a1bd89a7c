#include "surface/ApplicationFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace vuna {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUserFolderName = "vuna";

// A relative folder is taken from the current folder, as a shell user means it.
fs::path resolved(const std::string& folder, const std::string& currentFolder) {
    const fs::path path(folder);
    fs::path full = (path.is_absolute() ? path : fs::path(currentFolder) / path).lexically_normal();
    // "dir/" and "dir" name one folder, and the programs join file names to it.
    if (!full.has_filename() && full.has_relative_path())
        full = full.parent_path();
    return full;
}

std::string existingFolder(const std::string& folder, const std::string& currentFolder,
                           const std::string& what) {
    if (folder.empty())
        throw std::runtime_error(what + ": empty folder name");
    const fs::path path = resolved(folder, currentFolder);
    std::error_code ec;
    if (!fs::is_directory(path, ec))
        throw std::runtime_error(what + ": no such folder: " + path.string());
    return path.string();
}

fs::path userFolderPath(const FolderSources& sources) {
    // The data home counts only when absolute, as the desktop's base-folder rules say.
    if (!sources.dataHome.empty() && fs::path(sources.dataHome).is_absolute())
        return fs::path(sources.dataHome) / kUserFolderName;
    if (sources.home.empty() || !fs::path(sources.home).is_absolute())
        throw std::runtime_error("no home folder for the per-user data folder");
    return fs::path(sources.home) / ".local" / "share" / kUserFolderName;
}

// Fills a fresh folder beside `target` and renames it into place, so that a folder that exists is always
// a complete copy: an interrupted first start seeds again next time, a later one never does.
void makeSeededFolder(const fs::path& target, const std::string& sampleFolder) {
    fs::create_directories(target.parent_path());
    std::string pattern = (target.parent_path() / ".vuna-new-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("cannot create " + target.string());
    const fs::path fresh(buffer.data());
    std::error_code ec;
    try {
        if (!sampleFolder.empty() && fs::is_directory(sampleFolder, ec)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(sampleFolder)) {
                if (entry.is_regular_file())
                    fs::copy_file(entry.path(), fresh / entry.path().filename());
            }
        }
        fs::permissions(fresh, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
        fs::rename(fresh, target);
    } catch (const fs::filesystem_error& e) {
        fs::remove_all(fresh, ec);
        // Another start made the folder meanwhile: that one is complete.
        if (fs::is_directory(target, ec))
            return;
        throw std::runtime_error("cannot create " + target.string() + ": " + e.code().message());
    }
}

}  // namespace

ApplicationFolder ApplicationFolder::choose(const FolderSources& sources) {
    ApplicationFolder folder;
    if (sources.folderOption) {
        folder.m_path = existingFolder(*sources.folderOption, sources.currentFolder, "--folder");
    } else if (!sources.folderVariable.empty()) {
        folder.m_path = existingFolder(sources.folderVariable, sources.currentFolder, "VUNA_FOLDER");
    } else if (sources.userFolder) {
        const fs::path target = userFolderPath(sources);
        std::error_code ec;
        if (!fs::exists(target, ec)) {
            makeSeededFolder(target, sources.sampleFolder);
            folder.m_created = true;
        }
        folder.m_path = existingFolder(target.string(), sources.currentFolder, "per-user folder");
    } else {
        folder.m_path = sources.currentFolder;
    }
    folder.m_writable = folderWritable(folder.m_path);
    return folder;
}

bool folderWritable(const std::string& folder) {
    std::string pattern = (fs::path(folder) / ".vuna-write-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(buffer.data());
    return true;
}

}  // namespace vuna
