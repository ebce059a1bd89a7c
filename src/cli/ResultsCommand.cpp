#include "cli/CliErrors.h"
#include "cli/Commands.h"

namespace vuna::cli {

int runResults(const std::vector<std::string>&) {
    throw BadInput("results is not available in this build");
}

}  // namespace vuna::cli
