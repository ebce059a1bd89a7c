#include "engine/results/FloatText.h"

#include <cstdio>

#include "engine/text/Cp932.h"

namespace vuna {

std::string floatText(double value) {
    const float rounded = static_cast<float>(value);
    if (rounded == 0.0f)
        return "0";  // never "-0"
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(rounded));
    return buffer;
}

std::string firstFour(double value) {
    return utf8Left(floatText(value), 4);
}

std::string firstFourOr(std::optional<double> value) {
    return value ? firstFour(*value) : "-";
}

std::string floatPrintForm(double value) {
    const std::string text = floatText(value);
    return text.front() == '-' ? text + " " : " " + text + " ";
}

}  // namespace vuna
