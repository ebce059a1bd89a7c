#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vuna {

// The largest file the programs read; anything larger is no file of theirs.
constexpr std::size_t kMaxFileBytes = 64u << 20;

// How reading a whole file ended.
enum class FileReadStatus { Ok, Missing, TooLarge, Unreadable };

// The bytes of a file, or why there are none.
struct FileRead {
    FileReadStatus status = FileReadStatus::Missing;
    std::string bytes;
};

// Reads a file whole; one larger than `maxBytes` is refused as too large.
FileRead readFile(const std::string& path, std::size_t maxBytes = kMaxFileBytes);

// Returns the bytes of a file, nothing when it cannot be read. Files larger than `maxBytes` are refused.
std::optional<std::string> readWholeFile(const std::string& path, std::size_t maxBytes = kMaxFileBytes);

// Writes a file whole: to a temporary file beside it, then renamed over it, so a failure never leaves
// half a file. A file that exists keeps its permissions, and a symbolic link is written through to its
// target. Returns false when it cannot be written (the old file stays).
bool writeWholeFile(const std::string& path, std::string_view bytes);

// How creating a file that must not exist yet ended.
enum class NewFileResult { Created, Exists, Failed };

// Creates a file with the bytes, readable by its owner only, unless something stands at `path` already
// (which is never touched). A failed write removes what it created.
NewFileResult createNewFile(const std::string& path, std::string_view bytes);

// Returns a folder joined with a file name by the platform's separator.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace vuna
