#include "engine/conversion/GreedyCover.h"

namespace vuna {
namespace {

constexpr int kUnknown = -1;

}  // namespace

GreedyCover::GreedyCover(const Expansion& expansion, int radius, std::vector<LineCode>& kept,
                         std::vector<std::uint8_t>& state)
    : m_expansion(expansion), m_radius(radius), m_kept(kept), m_state(state) {
    const int size = expansion.size();
    m_next.assign(static_cast<std::size_t>(size) + 1, size);
    m_previous.assign(static_cast<std::size_t>(size) + 1, size);
    int last = size;
    int uncovered = 0;
    for (int x = 0; x < size; ++x) {
        if (m_state[x] != 0)
            continue;
        m_next[last] = x;
        m_previous[x] = last;
        last = x;
        ++uncovered;
    }
    m_next[last] = size;
    m_previous[size] = last;
    if (size - uncovered >= uncovered) {
        m_uncoveredNear.assign(static_cast<std::size_t>(size), kUnknown);
        return;
    }
    // Few lines covered (A2 and A3 start from one line): every ball in the grid has the same size, so all
    // counts start from it, less the covered lines.
    expansion.ballOf(0, radius, m_ball);
    m_uncoveredNear.assign(static_cast<std::size_t>(size), static_cast<int>(m_ball.size()));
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
    const int end = m_expansion.size();
    const std::vector<int>& link = fromEnd ? m_previous : m_next;
    for (int x = link[end]; x != end && static_cast<int>(m_candidates.size()) <= depth; x = link[x])
        m_candidates.push_back(x);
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
        m_uncoveredNear[x] = count;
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
    m_next[m_previous[x]] = m_next[x];
    m_previous[m_next[x]] = m_previous[x];
    m_ball.clear();
    m_expansion.ballOf(x, m_radius, m_ball);
    for (int j : m_ball) {
        if (m_uncoveredNear[j] != kUnknown)
            --m_uncoveredNear[j];
    }
}

}  // namespace vuna
