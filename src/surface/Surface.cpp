#include "surface/Surface.h"

#include "engine/text/NumberForm.h"

namespace vuna {

void Surface::printNumber(long long value) {
    printText(numberPrintForm(value));
}

void Surface::printAt(int x, int y, std::string_view utf8) {
    setPoint(x, y, pixel(x, y));
    printText(utf8);
}

}  // namespace vuna
