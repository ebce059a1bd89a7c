#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vuna {

// Returns the bytes of a file, nothing when it cannot be read. Files larger than `maxBytes` are refused.
std::optional<std::string> readWholeFile(const std::string& path, std::size_t maxBytes = 64u << 20);

// Writes a file whole: to a temporary file beside it, then renamed over it, so a failure never leaves
// half a file. Returns false when it cannot be written (the old file stays).
bool writeWholeFile(const std::string& path, std::string_view bytes);

// Returns a folder joined with a file name by the platform's separator.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace vuna
