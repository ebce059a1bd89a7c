#include "cli/CliErrors.h"
#include "cli/Commands.h"

namespace vuna::cli {

int runSystemConvert(const std::string& method, const std::vector<std::string>&) {
    throw BadInput("convert " + method + " is not available in this build");
}

}  // namespace vuna::cli
