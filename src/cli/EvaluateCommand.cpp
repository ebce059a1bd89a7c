#include "cli/CliErrors.h"
#include "cli/Commands.h"

namespace vuna::cli {

int runEvaluate(const std::vector<std::string>&) { throw BadInput("evaluate is not available in this build"); }

}  // namespace vuna::cli
