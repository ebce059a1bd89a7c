#include "cli/CliErrors.h"
#include "cli/Commands.h"

namespace vuna::cli {

int runSystems(const std::vector<std::string>&) {
    throw BadInput("systems is not available in this build");
}

}  // namespace vuna::cli
