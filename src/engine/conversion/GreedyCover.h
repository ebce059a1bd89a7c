#pragma once

#include <cstdint>
#include <vector>

#include "engine/conversion/Expansion.h"
#include "engine/conversion/RunControl.h"

namespace vuna {

// The greedy steps of the A conversion: each step evaluates the first uncovered lines and adds the one
// that covers the most uncovered lines within the radius. A line's count of uncovered lines near it is
// counted once and then kept up to date as lines become covered (each line is covered once), so a step
// costs its candidates and the lines it covers, never a scan of the expansion.
class GreedyCover {
public:
    // Starts from the cover states after the marking (0 uncovered, 2 covered); `kept` and `state` are
    // indexed like the expansion and updated by the steps.
    GreedyCover(const Expansion& expansion, int radius, std::vector<LineCode>& kept,
                std::vector<std::uint8_t>& state);

    // Collects at most depth + 1 uncovered lines: from the start in increasing index order, or from the end
    // in decreasing order.
    void collect(bool fromEnd, int depth);
    // Evaluates the collected candidates in their order and adds the best (the largest gain, the earliest on
    // a tie); a candidate of gain 0 ends the evaluation and stays in the list. False when stopped.
    bool step(RunControl& control);

private:
    int uncoveredNear(int x);
    void addLine(int x);
    void cover(int x);

    const Expansion& m_expansion;
    int m_radius;
    std::vector<LineCode>& m_kept;
    std::vector<std::uint8_t>& m_state;
    // Per uncovered line once asked for: the uncovered lines in its ball, itself included (at most 339
    // within two matches).
    std::vector<std::int16_t> m_uncoveredNear;
    // The uncovered lines as bits, line x at bit x % 64 of word x / 64: a step finds its candidates a word at
    // a time, and the run touches little memory.
    std::vector<std::uint64_t> m_uncovered;
    std::vector<int> m_candidates;
    std::vector<int> m_ball;
    std::vector<int> m_coverBall;
};

}  // namespace vuna
