#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/conversion/LineCode.h"
#include "engine/forecast/ForecastSheet.h"

namespace vuna {

// An expanded line found near a given line, with the number of matches in which they differ.
struct Neighbour {
    int index;
    int distance;
};

// The full expansion of a sheet in its run order: every single line the marks allow, position 0 of the
// match order varying slowest. The expansion is a mixed-radix number (one digit per multiple match), so
// the lines near any line are found by index arithmetic instead of a scan.
class Expansion {
public:
    explicit Expansion(const ForecastSheet& sheet);

    // Returns the match order: priority matches first, then singles, doubles and triples.
    static std::array<int, kMatchCount> matchOrder(const ForecastSheet& sheet);

    int size() const { return static_cast<int>(m_lines.size()); }
    LineCode line(int index) const { return m_lines[index]; }
    const std::vector<LineCode>& lines() const { return m_lines; }
    const std::array<int, kMatchCount>& order() const { return m_order; }

    // Returns the index of a line of the expansion, -1 for a line outside it.
    int indexOf(LineCode code) const;
    // Appends to `out` every expanded line that differs from `code` in at most `radius` matches; `code`
    // itself may lie outside the grid.
    void neighbours(LineCode code, int radius, std::vector<Neighbour>& out) const;
    // Appends to `out` every expanded line that differs from expanded line `index` in at most `radius`
    // matches: the same lines as neighbours(line(index), ...), without decoding the line.
    void neighboursOf(int index, int radius, std::vector<Neighbour>& out) const;
    // Appends to `out` the indices of the expanded lines that differ from expanded line `index` in at most
    // `radius` matches, the line itself first; up to radius 2 the lines one match away come before those two
    // matches away.
    void ballOf(int index, int radius, std::vector<int>& out) const;
    // Appends to `out` the indices after `index` of the expanded lines that differ from expanded line `index`
    // in at most `radius` matches.
    void laterInBall(int index, int radius, std::vector<int>& out) const;

private:
    struct Position {
        int match;
        int radix;
        int stride;
        std::array<int, 4> choiceOfDigit;  // by code digit; -1 for an unmarked outcome
        std::array<int, 3> digitOfChoice;
        // By a line's own choice: the index steps to the position's other choices.
        std::array<std::array<int, 2>, 3> stepsFrom;
    };
    struct Walk;
    struct Steps;

    void nearInGrid(const std::array<int, kMatchCount>& choice, int radius,
                    std::vector<Neighbour>& out) const;
    int choiceAt(int index, int position) const;
    void choicesOf(int index, std::array<int, kMatchCount>& choice) const;
    Steps stepsOf(int index) const;

    std::array<int, kMatchCount> m_order{};
    std::vector<Position> m_positions;             // the multiple matches in run order
    std::array<int, kMatchCount> m_singleDigit{};  // code digit of each single match, 0 for a multiple one
    std::vector<LineCode> m_lines;
    // Each line's choice at each multiple position, two bits each (position p at bit 2p), so that the lines
    // near a line are found without decoding its code.
    std::vector<std::uint32_t> m_choices;
};

}  // namespace vuna
