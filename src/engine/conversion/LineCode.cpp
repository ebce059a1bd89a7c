#include "engine/conversion/LineCode.h"

#include <bit>

namespace vuna {

int lineDistance(LineCode a, LineCode b) {
    const LineCode x = a ^ b;
    // Fold each two-bit field to its low bit: set when the field differs.
    return std::popcount((x | (x >> 1)) & 0x55555555u);
}

LineCode lineCodeOf(const SingleLine& line) {
    LineCode code = 0;
    for (int m = 0; m < kMatchCount; ++m)
        code = withCodeDigit(code, m, codeDigitOfColumn(columnOfDigit(line[m])));
    return code;
}

SingleLine singleLineOf(LineCode code) {
    SingleLine line{};
    for (int m = 0; m < kMatchCount; ++m)
        line[m] = static_cast<std::uint8_t>(outcomeDigit(codeDigit(code, m) - 1));
    return line;
}

std::uint64_t decimalCode(LineCode code) {
    std::uint64_t decimal = 1;
    for (int m = 0; m < kMatchCount; ++m)
        decimal = decimal * 10 + static_cast<std::uint64_t>(codeDigit(code, m));
    return decimal;
}

std::optional<LineCode> lineCodeOfDecimal(std::uint64_t decimal) {
    LineCode code = 0;
    for (int m = kMatchCount - 1; m >= 0; --m) {
        const int digit = static_cast<int>(decimal % 10);
        if (digit < 1 || digit > 3)
            return std::nullopt;
        code = withCodeDigit(code, m, digit);
        decimal /= 10;
    }
    if (decimal != 1)
        return std::nullopt;
    return code;
}

std::string listTextOf(const std::vector<LineCode>& lines) {
    if (lines.empty())
        return {};
    std::string text;
    text.reserve((lines.size() * 2 + 2) * kMatchCount);
    for (int m = 0; m < kMatchCount; ++m) {
        for (LineCode line : lines) {
            text += ' ';
            text += static_cast<char>('0' + outcomeDigit(codeDigit(line, m) - 1));
        }
        text += "\r\n";
    }
    return text;
}

std::vector<LineCode> lineCodesOfText(std::string_view listText) {
    const long long n = (static_cast<long long>(listText.size()) - 26) / 26;
    std::vector<LineCode> lines;
    if (n <= 0)
        return lines;
    lines.reserve(static_cast<std::size_t>(n));
    for (long long i = 1; i <= n; ++i) {
        LineCode code = 0;
        for (int m = 0; m < kMatchCount; ++m) {
            const std::size_t at = static_cast<std::size_t>(2 * i + m * (2 * n + 2) - 1);
            const char c = at < listText.size() ? listText[at] : ' ';
            code = withCodeDigit(code, m, c == '0' ? 2 : c == '2' ? 3 : 1);
        }
        lines.push_back(code);
    }
    return lines;
}

}  // namespace vuna
