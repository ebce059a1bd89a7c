#include <iostream>

#include "cli/CliErrors.h"
#include "cli/Commands.h"
#include "cli/OptionParser.h"
#include "engine/systems/SystemTables.h"
#include "engine/systems/SystemVerifier.h"

namespace vuna::cli {

int runSystems(const std::vector<std::string>& args) {
    const OptionParser options(args, {}, {"--verify"});
    if (!options.positional().empty())
        throw BadInput("systems: unexpected argument '" + options.positional().front() + "'");
    const bool verify = options.has("--verify");
    int failed = 0;
    int count = 0;
    for (const SystemFamily family : allFamilies()) {
        for (const ReductionSystem& system : systemsOf(family)) {
            ++count;
            std::cout << familyName(family) << '\t' << system.doubles << '\t' << system.triples << '\t'
                      << system.lineCount << '\t' << guaranteeText(system);
            if (verify) {
                const std::vector<std::string> faults = verifySystem(system);
                std::cout << '\t' << (faults.empty() ? "ok" : "FAILED");
                for (const std::string& fault : faults) {
                    std::cout << "; " << fault;
                }
                failed += faults.empty() ? 0 : 1;
            }
            std::cout << '\n';
        }
    }
    if (!verify) {
        return kExitOk;
    }
    std::cout << "verified " << count << " systems: ";
    if (failed == 0) {
        std::cout << "all sound\n";
    } else {
        std::cout << failed << " failed\n";
    }
    return failed == 0 ? kExitOk : kExitRefused;
}

}  // namespace vuna::cli
