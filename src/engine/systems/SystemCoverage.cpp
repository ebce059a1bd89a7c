/*
 * Walks every result of a system's expansion and measures how far the nearest lines lie from it,
 * then folds those measurements into statistics. Each line and each result is packed as two bits
 * per key, key 0 lowest, so the distance between two of them is one XOR and a popcount. The scan
 * steps through results with a mixed-radix counter whose digits are kept in step with the packed
 * code.
 */
#include "engine/systems/SystemCoverage.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace vuna {

namespace {

// Two bits per key; the number of keys in which two codes differ is the popcount of their XOR folded to
// one bit per key.
constexpr std::uint32_t kLowBits = 0x55555555u;

// A key differs when either bit of its field differs, so the high bit is folded onto the low bit
// first. Example: a = 0b0110, b = 0 gives x | x >> 1 = 0b0111, masked to 0b0101, so 2 keys apart.
int keysApart(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t x = a ^ b;
    return std::popcount((x | (x >> 1)) & kLowBits);
}

std::vector<std::uint32_t> packedLines(const ReductionSystem& system) {
    std::vector<std::uint32_t> lines(system.lineCount, 0);
    for (int line = 0; line < system.lineCount; ++line) {
        for (int key = 0; key < system.keyCount(); ++key) {
            // Symbols are clamped at 0 before shifting. With 32 bits and two bits per key, this
            // packing holds at most 16 keys.
            lines[line] |= static_cast<std::uint32_t>(std::max(0, system.symbol(key, line))) << (2 * key);
        }
    }
    return lines;
}

}  // namespace

void scanResults(const ReductionSystem& system, const std::function<void(const ResultCover&)>& visit) {
    const std::vector<std::uint32_t> lines = packedLines(system);
    const int keys = system.keyCount();
    // Covers the double keys, which come first. With W = 2 the mask is 0b1111.
    const std::uint32_t doubleMask = (1u << (2 * system.doubles)) - 1u;
    std::vector<int> digits(keys, 0);
    std::uint32_t code = 0;
    while (true) {
        ResultCover cover;
        // The start value keys + 1 exceeds any real distance, so it stays only when the system has
        // no lines.
        cover.nearest = keys + 1;
        for (const std::uint32_t line : lines) {
            const int apart = keysApart(code, line);
            cover.nearest = std::min(cover.nearest, apart);
            if (apart <= 2) {
                ++cover.within[apart];
            }
        }
        // Upsets are measured against the all-favourite result, whose packed code is 0.
        cover.upsets = keysApart(code, 0);
        cover.doubleUpsets = keysApart(code & doubleMask, 0);
        visit(cover);
        // Next result: a mixed-radix counter over the keys, kept in step with the packed code.
        int key = 0;
        // Digits at their top value roll over to 0 and are also cleared in the code before the
        // carry moves on. Example with radices 2 and 3: digits (1, 0) become (0, 1), and the code
        // goes from 0b0001 to 0b0100. When every digit rolls over, the scan has visited all
        // results and returns.
        while (key < keys && digits[key] == system.radix(key) - 1) {
            code &= ~(3u << (2 * key));
            digits[key++] = 0;
        }
        if (key == keys) {
            return;
        }
        ++digits[key];
        code += 1u << (2 * key);
    }
}

SystemStats systemStatistics(const ReductionSystem& system) {
    SystemStats stats;
    // Only the closest band counts for each result: an exact line puts it in ke5 even if other
    // lines are one or two keys away.
    scanResults(system, [&stats](const ResultCover& cover) {
        ++stats.kkk;
        if (cover.within[0] > 0) {
            ++stats.ke5;
        } else if (cover.within[1] > 0) {
            ++stats.ke6;
        } else if (cover.within[2] > 0) {
            ++stats.ke7;
        }
        const int winners = cover.within[0] + cover.within[1] + cover.within[2];
        if (winners >= 2) {
            // multi[0] counts results with two lines within two keys, up to multi[3] for five or
            // more.
            ++stats.multi[std::min(winners, 5) - 2];
        }
    });
    return stats;
}

}  // namespace vuna
