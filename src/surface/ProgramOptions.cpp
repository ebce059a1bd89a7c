#include "surface/ProgramOptions.h"

#include <set>
#include <stdexcept>

namespace vuna {

ProgramOptions parseProgramOptions(const std::vector<std::string>& args) {
    ProgramOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& given = args[i];
        const std::size_t equals = given.rfind("--", 0) == 0 ? given.find('=') : std::string::npos;
        const std::string name = given.substr(0, equals);
        const bool takesValue = name == "--folder" || name == "--screenshot";
        if (!takesValue && equals != std::string::npos)
            throw std::invalid_argument(name + ": takes no value");
        if (name != "--help" && name != "-h" && name != "--version" && name != "--user-folder" && !takesValue)
            throw std::invalid_argument(given + ": unknown argument");
        if (!seen.insert(name == "-h" ? "--help" : name).second)
            throw std::invalid_argument(name + ": given twice");
        if (!takesValue) {
            options.help = options.help || name == "--help" || name == "-h";
            options.version = options.version || name == "--version";
            options.userFolder = options.userFolder || name == "--user-folder";
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = given.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw std::invalid_argument(name + ": missing value");
        }
        (name == "--folder" ? options.folder : options.screenshot) = value;
    }
    if (options.folder && options.userFolder)
        throw std::invalid_argument("--folder and --user-folder exclude each other");
    return options;
}

std::string programUsage(const std::string& program) {
    return "usage: " + program +
           " [--folder DIR | --user-folder]\n"
           "  --folder DIR     work on the files in DIR (default: $VUNA_FOLDER, else the current folder)\n"
           "  --user-folder    work on the per-user folder ($XDG_DATA_HOME/vuna, made from the sample\n"
           "                   files at its first use); the desktop menu starts the program so\n"
           "  --version        print the version and end\n"
           "  --help, -h       print this text and end\n";
}

}  // namespace vuna
