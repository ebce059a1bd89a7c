#include "engine/text/NumberForm.h"

namespace vuna {

std::string numberPrintForm(long long value) {
    if (value < 0)
        return std::to_string(value) + " ";
    return " " + std::to_string(value) + " ";
}

}  // namespace vuna
