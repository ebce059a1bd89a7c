#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cli/CliErrors.h"
#include "cli/Commands.h"

namespace {

// Bad usage gets one line like any other bad input; it lists the commands to choose from.
constexpr const char* kCommandList = "commands: convert, evaluate, check, systems, results, cover";

}  // namespace

int main(int argc, char** argv) {
    using namespace vuna::cli;
    const std::map<std::string, int (*)(const std::vector<std::string>&)> commands = {
        {"convert", runConvert}, {"evaluate", runEvaluate}, {"check", runCheck},
        {"systems", runSystems}, {"results", runResults},   {"cover", runCover},
    };
    if (argc < 2) {
        std::cerr << "vuna: missing command; " << kCommandList << '\n';
        return kExitBadInput;
    }
    const auto command = commands.find(argv[1]);
    if (command == commands.end()) {
        std::cerr << "vuna: unknown command '" << argv[1] << "'; " << kCommandList << '\n';
        return kExitBadInput;
    }
    try {
        return command->second(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const BadInput& e) {
        std::cerr << "vuna: " << e.what() << '\n';
        return kExitBadInput;
    } catch (const Refused& e) {
        std::cerr << "vuna: " << e.what() << '\n';
        return kExitRefused;
    } catch (const std::exception& e) {
        std::cerr << "vuna: " << e.what() << '\n';
        return kExitBadInput;
    }
}
