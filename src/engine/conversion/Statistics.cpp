#include "engine/conversion/Statistics.h"

#include <cmath>
#include <cstdint>

#include "engine/forecast/MarkCounts.h"

namespace vuna {

bool countWins(const Expansion& expansion, const std::vector<LineCode>& kept, ConversionStats& stats,
               RunControl& control) {
    const int size = expansion.size();
    // Kept lines agreeing in 13, 12 and 11 matches with each result, counted up to 255: the figures only ask
    // whether a count is 0 and whether the sum exceeds 4, and a byte each keeps the table small.
    std::vector<std::array<std::uint8_t, 3>> agreeing(static_cast<std::size_t>(size), {0, 0, 0});
    const auto add = [&](int result, int distance) {
        std::uint8_t& count = agreeing[result][distance];
        count = count == 255 ? count : static_cast<std::uint8_t>(count + 1);
    };
    // A kept line in the grid (all of them unless the favourite adjustment moved some out) takes its ball by
    // index, which lists the line, then the lines one match away (as many for every line), then two away.
    std::vector<int> ball;
    if (size > 0)
        expansion.ballOf(0, 1, ball);
    const std::size_t oneAwayEnd = ball.size();
    std::vector<Neighbour> near;
    for (LineCode line : kept) {
        if (line == kNoLine)
            continue;
        const int index = expansion.indexOf(line);
        if (index < 0) {
            near.clear();
            expansion.neighbours(line, 2, near);
            for (const Neighbour& n : near)
                add(n.index, n.distance);
            continue;
        }
        ball.clear();
        expansion.ballOf(index, 2, ball);
        add(ball[0], 0);
        for (std::size_t k = 1; k < oneAwayEnd; ++k)
            add(ball[k], 1);
        for (std::size_t k = oneAwayEnd; k < ball.size(); ++k)
            add(ball[k], 2);
    }
    stats.kkk = size;
    stats.ke5 = stats.ke6 = stats.ke7 = 0;
    stats.multiWins = {};
    for (int j = 0; j < size; ++j) {
        if (control.progress(0, size - j))
            return false;
        const auto& [a, b, c] = agreeing[j];
        if (a > 0) {
            ++stats.ke5;
        } else if (b > 0) {
            ++stats.ke6;
        } else if (c > 0) {
            ++stats.ke7;
        }
        const int s = int{a} + int{b} + int{c};
        if (s >= 2)
            ++stats.multiWins[s > 4 ? 3 : s - 2];
    }
    stats.keptCount = stats.ke5;
    return true;
}

ConversionStats listStatistics(const ForecastSheet& sheet, const std::vector<LineCode>& lines) {
    ConversionStats stats;
    RunControl control;
    countWins(Expansion(sheet), lines, stats, control);
    const MarkCounts counts = countMarks(sheet.grid);
    stats.wa5 = counts.doubles;
    stats.ta5 = counts.triples;
    return stats;
}

void setEndTime(ConversionStats& stats, double endTime) {
    stats.endTime = endTime;
    const double elapsed = endTime - stats.startTime;
    stats.elapsedMinutes = elapsed > 59 ? static_cast<int>(elapsed / 60) : 0;
    stats.elapsedSeconds = elapsed > 0 ? static_cast<int>(std::fmod(elapsed, 60)) : 0;
}

}  // namespace vuna
