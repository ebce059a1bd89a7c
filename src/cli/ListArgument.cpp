#include "cli/ListArgument.h"

#include <iostream>
#include <iterator>

#include "cli/CliErrors.h"
#include "engine/files/TextFile.h"

namespace vuna::cli {
namespace {

// Names a character of the file for a message; other bytes than printable ASCII (a CR inside a line, a
// byte of a multi-byte character) are shown by their value so that the message stays one readable line.
std::string characterName(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f)
        return std::string("'") + c + "'";
    static const char kHex[] = "0123456789ABCDEF";
    return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

}  // namespace

std::vector<SingleLine> parseListText(std::string_view contents, const std::string& source) {
    std::vector<SingleLine> lines;
    int lineNumber = 0;
    while (!contents.empty()) {
        const std::size_t end = contents.find('\n');
        std::string_view row = contents.substr(0, end);
        contents = end == std::string_view::npos ? std::string_view() : contents.substr(end + 1);
        ++lineNumber;
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
        std::string digits;
        for (char c : row) {
            if (c == ' ' || c == '\t' || c == ',')
                continue;
            if (c != '0' && c != '1' && c != '2') {
                throw BadInput(source + ":" + std::to_string(lineNumber) + ": " + characterName(c) +
                               " is not an outcome digit");
            }
            digits += c;
        }
        if (digits.empty())
            continue;
        if (digits.size() != kMatchCount) {
            throw BadInput(source + ":" + std::to_string(lineNumber) + ": expected 13 digits, got " +
                           std::to_string(digits.size()));
        }
        SingleLine line{};
        for (int m = 0; m < kMatchCount; ++m)
            line[m] = static_cast<std::uint8_t>(digits[m] - '0');
        lines.push_back(line);
    }
    return lines;
}

std::vector<SingleLine> readListArgument(const std::string& path) {
    if (path == "-") {
        const std::string contents{std::istreambuf_iterator<char>(std::cin),
                                   std::istreambuf_iterator<char>()};
        return parseListText(contents, "standard input");
    }
    const auto contents = readWholeFile(path);
    if (!contents)
        throw BadInput("--list: cannot read '" + path + "'");
    return parseListText(*contents, path);
}

}  // namespace vuna::cli
