#include "cli/CliErrors.h"
#include "cli/Commands.h"

namespace vuna::cli {

int runConvert(const std::vector<std::string>&) { throw BadInput("convert is not available in this build"); }

}  // namespace vuna::cli
