#include "engine/covering/CoverTable.h"

#include <algorithm>
#include <tuple>

#include "engine/covering/CoverTableData.h"

namespace vuna {

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
constexpr int kCharsPerLine = 3;

std::vector<ShippedCover> loadTable() {
    std::vector<ShippedCover> table;
    for (std::size_t k = 0; k < kCoverTableRecordCount; ++k) {
        const CoverTableRecord& record = kCoverTableRecords[k];
        table.push_back(
            {record.doubles, record.triples, record.radius, decodeCoverLines(record.lines), record.origin});
    }
    std::sort(table.begin(), table.end(), [](const ShippedCover& a, const ShippedCover& b) {
        return std::tie(a.doubles, a.triples, a.radius) < std::tie(b.doubles, b.triples, b.radius);
    });
    return table;
}

}  // namespace

bool inCoverTable(int doubles, int triples) {
    return doubles >= 0 && triples >= 0 && doubles + triples <= 13 && 2 * doubles + 3 * triples <= 28;
}

const std::vector<ShippedCover>& shippedCovers() {
    static const std::vector<ShippedCover> table = loadTable();
    return table;
}

const ShippedCover* shippedCover(int doubles, int triples, int radius) {
    for (const ShippedCover& cover : shippedCovers()) {
        if (cover.doubles == doubles && cover.triples == triples && cover.radius == radius)
            return &cover;
    }
    return nullptr;
}

std::string encodeCoverLines(const std::vector<int>& lines) {
    std::string text;
    text.reserve(lines.size() * kCharsPerLine);
    for (int line : lines) {
        char chars[kCharsPerLine];
        for (int k = kCharsPerLine - 1; k >= 0; --k) {
            chars[k] = kAlphabet[line % 64];
            line /= 64;
        }
        text.append(chars, kCharsPerLine);
    }
    return text;
}

std::vector<int> decodeCoverLines(std::string_view text) {
    std::vector<int> lines;
    if (text.size() % kCharsPerLine != 0)
        return lines;
    for (std::size_t at = 0; at < text.size(); at += kCharsPerLine) {
        int line = 0;
        for (int k = 0; k < kCharsPerLine; ++k) {
            const auto digit = kAlphabet.find(text[at + k]);
            if (digit == std::string_view::npos)
                return {};
            line = line * 64 + static_cast<int>(digit);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace vuna
