#include "engine/conversion/GreedyCover.h"

#include <bit>

namespace vuna {
namespace {

constexpr std::int16_t kUnknown = -1;

}  // namespace

GreedyCover::GreedyCover(const Expansion& expansion, int radius, std::vector<LineCode>& kept,
                         std::vector<std::uint8_t>& state)
    : m_expansion(expansion), m_radius(radius), m_kept(kept), m_state(state) {
    const int size = expansion.size();
    m_uncovered.assign((static_cast<std::size_t>(size) + 63) / 64, 0);
    int uncovered = 0;
    for (int x = 0; x < size; ++x) {
        if (m_state[x] == 0) {
            m_uncovered[x / 64] |= std::uint64_t{1} << (x % 64);
            ++uncovered;
        }
    }
    if (size - uncovered >= uncovered) {
        m_uncoveredNear.assign(static_cast<std::size_t>(size), kUnknown);
        return;
    }
    // Few lines covered (A2 and A3 start from one line): every ball in the grid has the same size, so all
    // counts start from it, less the covered lines.
    expansion.ballOf(0, radius, m_ball);
    m_uncoveredNear.assign(static_cast<std::size_t>(size), static_cast<std::int16_t>(m_ball.size()));
    for (int y = 0; y < size; ++y) {
        if (m_state[y] == 0)
            continue;
        m_ball.clear();
        expansion.ballOf(y, radius, m_ball);
        for (int j : m_ball)
            --m_uncoveredNear[j];
    }
}

void GreedyCover::collect(bool fromEnd, int depth) {
    m_candidates.clear();
    const auto full = [&] { return static_cast<int>(m_candidates.size()) > depth; };
    const int words = static_cast<int>(m_uncovered.size());
    if (fromEnd) {
        for (int w = words - 1; w >= 0 && !full(); --w) {
            for (std::uint64_t bits = m_uncovered[w]; bits != 0 && !full();) {
                const int bit = 63 - std::countl_zero(bits);
                m_candidates.push_back(w * 64 + bit);
                bits &= ~(std::uint64_t{1} << bit);
            }
        }
    } else {
        for (int w = 0; w < words && !full(); ++w) {
            for (std::uint64_t bits = m_uncovered[w]; bits != 0 && !full(); bits &= bits - 1)
                m_candidates.push_back(w * 64 + std::countr_zero(bits));
        }
    }
}

bool GreedyCover::step(RunControl& control) {
    int best = -1;
    int bestGain = -1;
    for (int x : m_candidates) {
        if (control.poll())
            return false;
        // The candidate itself is uncovered and does not count towards its gain.
        const int gain = uncoveredNear(x) - 1;
        if (gain > bestGain) {
            best = x;
            bestGain = gain;
        }
        if (gain == 0) {
            addLine(x);
            break;
        }
    }
    if (best < 0)
        return true;
    addLine(best);
    m_coverBall.clear();
    m_expansion.ballOf(best, m_radius, m_coverBall);
    for (int j : m_coverBall)
        cover(j);
    return true;
}

// Otherwise counted when a line is first a candidate: a search of few steps (the improved H conversion
// after a thinning) never looks at most lines.
int GreedyCover::uncoveredNear(int x) {
    if (m_uncoveredNear[x] == kUnknown) {
        m_ball.clear();
        m_expansion.ballOf(x, m_radius, m_ball);
        int count = 0;
        for (int j : m_ball)
            count += m_state[j] == 0 ? 1 : 0;
        m_uncoveredNear[x] = static_cast<std::int16_t>(count);
    }
    return m_uncoveredNear[x];
}

void GreedyCover::addLine(int x) {
    m_kept[x] = m_expansion.line(x);
    cover(x);
}

// Each line is covered once, and then every line near it has one uncovered line less.
void GreedyCover::cover(int x) {
    if (m_state[x] != 0)
        return;
    m_state[x] = 2;
    m_uncovered[x / 64] &= ~(std::uint64_t{1} << (x % 64));
    m_ball.clear();
    m_expansion.ballOf(x, m_radius, m_ball);
    for (int j : m_ball) {
        if (m_uncoveredNear[j] != kUnknown)
            --m_uncoveredNear[j];
    }
}

}  // namespace vuna
