#pragma once

#include <optional>
#include <string>

namespace vuna {

// What decides a program's application folder at start.
struct FolderSources {
    std::optional<std::string> folderOption;  // --folder DIR
    std::string folderVariable;               // VUNA_FOLDER, empty when unset
    bool userFolder = false;                  // --user-folder, given by the desktop entries
    std::string dataHome;                     // XDG_DATA_HOME, empty when unset
    std::string home;                         // HOME
    std::string currentFolder;
    std::string sampleFolder;  // the installed sample files, copied into a new per-user folder
};

// The folder that holds a program's files (AppDir). The first of these wins: --folder DIR, VUNA_FOLDER,
// the per-user folder (XDG data home + "/vuna") when the desktop entry asks for it, the current folder.
class ApplicationFolder {
public:
    // Chooses the folder; the per-user folder is made and filled from the sample folder the first time
    // only. Throws std::runtime_error with a one-line reason when the folder cannot be had.
    static ApplicationFolder choose(const FolderSources& sources);

    const std::string& path() const { return m_path; }
    // Whether a file can be created in the folder (the settings file is written there at exit).
    bool writable() const { return m_writable; }
    // Whether this start made the per-user folder.
    bool created() const { return m_created; }

private:
    std::string m_path;
    bool m_writable = false;
    bool m_created = false;
};

// Returns whether a new file can be made in `folder` (tried with a file that is removed at once).
bool folderWritable(const std::string& folder);

}  // namespace vuna
