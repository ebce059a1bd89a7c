#include "support/ResultsFixture.h"

#include <cstdio>
#include <type_traits>

#include "engine/text/Cp932.h"

namespace vuna::test {
namespace {

std::string realText(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(v));
    return buffer;
}

template <typename Array>
void group(std::string& out, const Array& values, bool oneLine) {
    for (const auto& v : values) {
        if (!out.empty() && out.back() != '\n' && out.back() != ',')
            out += ',';
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
            out += realText(v);
        } else {
            out += std::to_string(static_cast<long long>(v));
        }
    }
    if (!oneLine)
        out += "\r\n";
}

}  // namespace

std::string resultsFileText(const DrawHistory& history, bool oneLine) {
    std::string out = std::to_string(history.first()) + "," + std::to_string(history.last());
    out += oneLine ? "," : "\r\n";
    for (int d = history.first(); d <= history.last(); ++d) {
        const DrawRecord& r = history.record(d);
        const std::array<std::int32_t, 6> prizes = {r.prize[0],  r.second[0], r.prize[1],
                                                    r.second[1], r.prize[2],  r.second[2]};
        group(out, prizes, oneLine);
        group(out, r.home, oneLine);
        group(out, r.away, oneLine);
        group(out, r.result, oneLine);
        for (const auto& rates : r.voteRate)
            group(out, rates, oneLine);
        for (const auto& counts : r.voteCount)
            group(out, counts, oneLine);
        group(out, r.homeGoals, oneLine);
        group(out, r.awayGoals, oneLine);
    }
    if (oneLine)
        out += "\r\n";
    return out;
}

std::string matchCardText(const MatchCard& card, bool terminated) {
    std::string out;
    for (int i = 0; i < card.usedCount(); ++i) {
        const CardEntry& e = card.entry(i);
        out += std::to_string(e.draw) + ",\"" + utf8ToCp932(e.label) + "\"\r\n";
        group(out, e.home, false);
        group(out, e.away, false);
    }
    if (terminated)
        out += "0\r\n";
    return out;
}

DrawHistory sampleHistory(int draws) {
    DrawHistory history;
    history.setRange(1, draws);
    for (int d = 1; d <= draws; ++d) {
        DrawRecord& r = history.mutableRecord(d);
        r.prize = {100000 * (d % 7) + 5000 * d, 20000 + 300 * d, 1000 + 10 * d};
        r.second = {d, 2 * d, 3 * d};
        for (int m = 0; m < kMatchCount; ++m) {
            r.home[m] = static_cast<std::uint8_t>(1 + (2 * m + d) % 26);
            r.away[m] = static_cast<std::uint8_t>(1 + (2 * m + 1 + d) % 26);
            const int k = d * 13 + m;
            r.homeGoals[m] = static_cast<std::int16_t>(k * 7 % 4);
            r.awayGoals[m] = static_cast<std::int16_t>(k * 5 % 3);
            r.result[m] = r.homeGoals[m] > r.awayGoals[m] ? 1 : r.homeGoals[m] < r.awayGoals[m] ? 2 : 0;
            if (k % 97 == 0)
                r.result[m] = 3;
            // In tenths of a percent, so that every rate reads back exactly from its one-decimal text.
            const int home = 300 + k * 37 % 400, draw = 150 + k * 11 % 200;
            r.voteRate[0][m] = static_cast<float>(home / 10.0);
            r.voteRate[1][m] = static_cast<float>(draw / 10.0);
            r.voteRate[2][m] = static_cast<float>((1000 - home - draw) / 10.0);
            r.voteCount[0][m] = 10000 + k * 531 % 900000;
            r.voteCount[1][m] = 5000 + k * 317 % 400000;
            r.voteCount[2][m] = 7000 + k * 211 % 600000;
        }
    }
    return history;
}

DrawHistory pairedHistory(int draws) {
    DrawHistory history;
    history.setRange(1, draws);
    for (int d = 1; d <= draws; ++d) {
        DrawRecord& r = history.mutableRecord(d);
        const bool oddAtHome = d % 2 == 1;
        for (int m = 0; m < kMatchCount; ++m) {
            const auto odd = static_cast<std::uint8_t>(2 * m + 1),
                       even = static_cast<std::uint8_t>(2 * m + 2);
            r.home[m] = oddAtHome ? odd : even;
            r.away[m] = oddAtHome ? even : odd;
            r.result[m] = oddAtHome ? 1 : 2;
            r.homeGoals[m] = oddAtHome ? 2 : 0;
            r.awayGoals[m] = oddAtHome ? 0 : 1;
            r.voteRate[0][m] = 50;
            r.voteRate[1][m] = 30;
            r.voteRate[2][m] = 20;
            r.voteCount[0][m] = 1000;
            r.voteCount[1][m] = 2000;
            r.voteCount[2][m] = 3000;
        }
    }
    return history;
}

}  // namespace vuna::test
