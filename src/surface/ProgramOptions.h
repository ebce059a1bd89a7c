#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vuna {

// The command line of a desktop program (vunap, vunac).
struct ProgramOptions {
    bool help = false;                      // --help, -h
    bool version = false;                   // --version
    std::optional<std::string> folder;      // --folder DIR
    bool userFolder = false;                // --user-folder
    std::optional<std::string> screenshot;  // --screenshot FILE: save the window as a picture and end
};

// Reads the arguments after the program's name ("--opt value" or "--opt=value"); throws
// std::invalid_argument with a one-line message for an unknown, repeated or incomplete option.
ProgramOptions parseProgramOptions(const std::vector<std::string>& args);

// The usage text of `program`, printed by --help.
std::string programUsage(const std::string& program);

}  // namespace vuna
