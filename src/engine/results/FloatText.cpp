#include "engine/results/FloatText.h"

#include "engine/results/FloatSum.h"
#include "engine/text/Cp932.h"
#include "engine/text/DecimalText.h"

namespace vuna {

std::string floatText(double value) {
    const float rounded = toFiniteFloat(value);
    if (rounded == 0.0f)
        return "0";  // never "-0"
    std::string text = decimalText(rounded, 7);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';  // 1.234568E+07
    }
    return text;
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
