#include "engine/text/DecimalText.h"

#include <charconv>

namespace vuna {

std::string decimalText(double value, int significantDigits) {
    // to_chars never looks at the locale, unlike printf, which a desktop toolkit may switch to one
    // that writes a decimal comma.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    return std::string(buffer, result.ptr);
}

}  // namespace vuna
