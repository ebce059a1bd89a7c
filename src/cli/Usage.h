#pragma once

#include <optional>
#include <string>

namespace vuna::cli {

// The usage summary of every command, printed by `vuna --help`.
std::string usageSummary();
// The usage of one command (its synopsis and options), nothing for a name that is no command.
std::optional<std::string> commandUsage(const std::string& command);
// The line printed by `vuna --version`.
std::string versionLine();

}  // namespace vuna::cli
