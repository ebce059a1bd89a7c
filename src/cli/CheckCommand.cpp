#include "cli/CliErrors.h"
#include "cli/Commands.h"

namespace vuna::cli {

int runCheck(const std::vector<std::string>&) {
    throw BadInput("check is not available in this build");
}

}  // namespace vuna::cli
