#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cli/CliErrors.h"
#include "cli/Commands.h"

namespace {

constexpr const char* kUsage =
    "usage: vuna convert METHOD --sheet SHEET [options]\n"
    "       vuna evaluate --sheet SHEET --list FILE [--json]\n"
    "       vuna check --results RESULTS --list FILE [--json]\n"
    "       vuna systems [--verify]\n"
    "       vuna results ranking|team CODE|predict --draw N|prizes [--data FILE] [--card FILE]\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace vuna::cli;
    const std::map<std::string, int (*)(const std::vector<std::string>&)> commands = {
        {"convert", runConvert}, {"evaluate", runEvaluate}, {"check", runCheck},
        {"systems", runSystems}, {"results", runResults},
    };
    if (argc < 2) {
        std::cerr << kUsage;
        return kExitBadInput;
    }
    const auto command = commands.find(argv[1]);
    if (command == commands.end()) {
        std::cerr << "vuna: unknown command '" << argv[1] << "'\n" << kUsage;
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
