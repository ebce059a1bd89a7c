#pragma once

#include <optional>
#include <string>

#include "surface/ApplicationFolder.h"
#include "surface/ProgramOptions.h"

namespace vuna {

// The start of a desktop program before its window: --help and --version without a display, the
// application's names and icon, the options and the application folder.
class QtProgramStart {
public:
    explicit QtProgramStart(std::string program) : m_program(std::move(program)) {}

    // Answers --help and --version, which need no display; returns the exit code when the program ends
    // here. Call before the application object exists.
    std::optional<int> answerWithoutWindow(int argc, char** argv) const;
    // Names the application, sets its window icon, reads the options Qt left and chooses the application
    // folder; returns the exit code when the program cannot start (a message on standard error).
    std::optional<int> prepare();

    const ApplicationFolder& folder() const { return m_folder; }
    const ProgramOptions& options() const { return m_options; }
    // The installed user guide (HTML), beside the program's other data.
    std::string userGuide() const;

private:
    // The program's installed data folder (share/vuna), found from the program's own folder.
    std::string dataFolder() const;

    std::string m_program;
    ProgramOptions m_options;
    ApplicationFolder m_folder;
};

}  // namespace vuna
