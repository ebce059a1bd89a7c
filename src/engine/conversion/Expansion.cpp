#include "engine/conversion/Expansion.h"

#include <algorithm>
#include <utility>

namespace vuna {

std::array<int, kMatchCount> Expansion::matchOrder(const ForecastSheet& sheet) {
    std::array<int, kMatchCount> order{};
    for (int m = 0; m < kMatchCount; ++m)
        order[m] = m;
    const int priorityCount = sheet.priority.count;
    for (int k = 0; k < priorityCount; ++k) {
        const int match = sheet.priority.matches[k] - 1;
        for (int p = 0; p < kMatchCount; ++p) {
            if (order[p] == match) {
                std::swap(order[k], order[p]);
                break;
            }
        }
    }
    const auto marks = [&](int position) { return sheet.grid.markCount(order[position]); };
    // Triples to the back, then singles to the front; both passes keep the literal swap order, because the
    // order of the doubles among themselves follows from it.
    int end = kMatchCount - 1;
    for (int i = priorityCount; i < kMatchCount; ++i) {
        if (marks(i) != 3)
            continue;
        for (int j = end; j >= i; --j) {
            if (marks(j) < 3) {
                std::swap(order[i], order[j]);
                --end;
                break;
            }
        }
    }
    end = kMatchCount - 1;
    for (int i = priorityCount; i < kMatchCount; ++i) {
        if (marks(i) == 1)
            continue;
        for (int j = end; j >= i; --j) {
            if (marks(j) == 1) {
                std::swap(order[i], order[j]);
                --end;
                break;
            }
        }
    }
    return order;
}

Expansion::Expansion(const ForecastSheet& sheet) : m_order(matchOrder(sheet)) {
    for (int p = 0; p < kMatchCount; ++p) {
        const int match = m_order[p];
        std::vector<int> columns;
        for (int c = 0; c < kOutcomeCount; ++c) {
            if (sheet.grid.marked(match, c))
                columns.push_back(c);
        }
        const bool reversed = p < sheet.priority.count && sheet.priorityColumn[match] == 3;
        if (reversed)
            std::reverse(columns.begin(), columns.end());
        if (columns.size() == 1) {
            m_singleDigit[match] = codeDigitOfColumn(columns[0]);
            continue;
        }
        Position position{match, static_cast<int>(columns.size()), 1, {-1, -1, -1, -1}, {0, 0, 0}, {}};
        for (int k = 0; k < position.radix; ++k) {
            position.digitOfChoice[k] = codeDigitOfColumn(columns[k]);
            position.choiceOfDigit[position.digitOfChoice[k]] = k;
        }
        m_positions.push_back(position);
    }
    int size = 1;
    for (auto it = m_positions.rbegin(); it != m_positions.rend(); ++it) {
        it->stride = size;
        size *= it->radix;
        for (int own = 0; own < it->radix; ++own) {
            int k = 0;
            for (int c = 0; c < it->radix; ++c) {
                if (c != own)
                    it->stepsFrom[own][k++] = (c - own) * it->stride;
            }
        }
    }
    LineCode base = 0;
    for (int m = 0; m < kMatchCount; ++m) {
        if (m_singleDigit[m] != 0)
            base = withCodeDigit(base, m, m_singleDigit[m]);
    }
    // An odometer over the choices: the last position turns fastest, and only the positions that turn
    // change the code.
    const int count = static_cast<int>(m_positions.size());
    for (const Position& p : m_positions)
        base = withCodeDigit(base, p.match, p.digitOfChoice[0]);
    m_lines.resize(static_cast<std::size_t>(size));
    m_choices.resize(static_cast<std::size_t>(size));
    std::array<std::uint8_t, kMatchCount> choice{};
    std::uint32_t packed = 0;
    LineCode code = base;
    for (int index = 0; index < size; ++index) {
        m_lines[index] = code;
        m_choices[index] = packed;
        for (int pos = count - 1; pos >= 0; --pos) {
            const Position& p = m_positions[pos];
            const bool carry = ++choice[pos] == p.radix;
            if (carry)
                choice[pos] = 0;
            code = withCodeDigit(code, p.match, p.digitOfChoice[choice[pos]]);
            packed = (packed & ~(3u << (2 * pos))) | (static_cast<std::uint32_t>(choice[pos]) << (2 * pos));
            if (!carry)
                break;
        }
    }
}

int Expansion::choiceAt(int index, int position) const {
    return static_cast<int>((m_choices[index] >> (2 * position)) & 3u);
}

void Expansion::choicesOf(int index, std::array<int, kMatchCount>& choice) const {
    const int count = static_cast<int>(m_positions.size());
    for (int pos = 0; pos < count; ++pos)
        choice[pos] = choiceAt(index, pos);
}

int Expansion::indexOf(LineCode code) const {
    for (int m = 0; m < kMatchCount; ++m) {
        if (m_singleDigit[m] != 0 && codeDigit(code, m) != m_singleDigit[m])
            return -1;
    }
    int index = 0;
    for (const Position& p : m_positions) {
        const int choice = p.choiceOfDigit[codeDigit(code, p.match)];
        if (choice < 0)
            return -1;
        index += choice * p.stride;
    }
    return index;
}

// One enumeration of a ball: the line's choice at each position (-1 where its outcome is unmarked, so
// every choice there differs) and the output.
struct Expansion::Walk {
    const std::vector<Position>& positions;
    std::array<int, kMatchCount> choice;
    std::array<int, kMatchCount + 1> fixedSuffix;  // index of the line's own choices from a position on
    std::array<bool, kMatchCount + 1> freeInSuffix;
    std::vector<Neighbour>& out;

    void visit(int pos, int index, int distance, int budget) {
        const int count = static_cast<int>(positions.size());
        if (pos == count) {
            out.push_back({index, distance});
            return;
        }
        if (budget == 0 && !freeInSuffix[pos]) {
            out.push_back({index + fixedSuffix[pos], distance});
            return;
        }
        const Position& p = positions[pos];
        if (choice[pos] < 0) {
            for (int c = 0; c < p.radix; ++c)
                visit(pos + 1, index + c * p.stride, distance, budget);
            return;
        }
        visit(pos + 1, index + choice[pos] * p.stride, distance, budget);
        if (budget == 0)
            return;
        for (int c = 0; c < p.radix; ++c) {
            if (c != choice[pos])
                visit(pos + 1, index + c * p.stride, distance + 1, budget - 1);
        }
    }
};

// The common case of the conversions: a line of the grid and a small radius, without recursion.
void Expansion::nearInGrid(const std::array<int, kMatchCount>& choice, int radius,
                           std::vector<Neighbour>& out) const {
    const int count = static_cast<int>(m_positions.size());
    int index = 0;
    for (int pos = 0; pos < count; ++pos)
        index += choice[pos] * m_positions[pos].stride;
    out.push_back({index, 0});
    if (radius == 0)
        return;
    for (int p = 0; p < count; ++p) {
        const Position& first = m_positions[p];
        for (int c = 0; c < first.radix; ++c) {
            if (c == choice[p])
                continue;
            const int once = index + (c - choice[p]) * first.stride;
            out.push_back({once, 1});
            if (radius == 1)
                continue;
            for (int q = p + 1; q < count; ++q) {
                const Position& second = m_positions[q];
                for (int d = 0; d < second.radix; ++d) {
                    if (d != choice[q])
                        out.push_back({once + (d - choice[q]) * second.stride, 2});
                }
            }
        }
    }
}

void Expansion::neighbours(LineCode code, int radius, std::vector<Neighbour>& out) const {
    int base = 0;
    for (int m = 0; m < kMatchCount; ++m) {
        if (m_singleDigit[m] != 0 && codeDigit(code, m) != m_singleDigit[m])
            ++base;
    }
    Walk walk{m_positions, {}, {}, {}, out};
    const int count = static_cast<int>(m_positions.size());
    for (int pos = 0; pos < count; ++pos) {
        walk.choice[pos] = m_positions[pos].choiceOfDigit[codeDigit(code, m_positions[pos].match)];
        if (walk.choice[pos] < 0)
            ++base;
    }
    if (base > radius)
        return;
    if (base == 0 && radius <= 2) {
        nearInGrid(walk.choice, radius, out);
        return;
    }
    walk.fixedSuffix[count] = 0;
    walk.freeInSuffix[count] = false;
    for (int pos = count - 1; pos >= 0; --pos) {
        walk.freeInSuffix[pos] = walk.freeInSuffix[pos + 1] || walk.choice[pos] < 0;
        walk.fixedSuffix[pos] = walk.fixedSuffix[pos + 1] +
                                (walk.choice[pos] < 0 ? 0 : walk.choice[pos] * m_positions[pos].stride);
    }
    walk.visit(0, 0, base, radius - base);
}

void Expansion::neighboursOf(int index, int radius, std::vector<Neighbour>& out) const {
    if (radius > 2) {
        neighbours(m_lines[index], radius, out);
        return;
    }
    std::array<int, kMatchCount> choice{};
    choicesOf(index, choice);
    nearInGrid(choice, radius, out);
}

// The index steps that change each multiple position of one line to each of its other choices. The balls
// are written through a pointer into room made beforehand: they are enumerated for every kept and every
// covered line, and a capacity check per line showed in the profiles.
struct Expansion::Steps {
    std::array<std::array<int, 2>, kMatchCount> step{};
    std::array<int, kMatchCount> count{};
    int positions = 0;

    // Returns how many lines differ from a line in 1 to `budget` positions.
    int changeCount(int budget) const {
        std::array<int, kMatchCount + 1> within{1};  // lines differing in exactly k positions so far
        for (int p = 0; p < positions; ++p) {
            for (int k = budget; k >= 1; --k)
                within[k] += within[k - 1] * count[p];
        }
        int total = 0;
        for (int k = 1; k <= budget; ++k)
            total += within[k];
        return total;
    }

    // Writes from `at` the lines that differ from `index` in 1 to `budget` positions from `from` on, and
    // returns the end.
    int* changes(int from, int index, int budget, int* at) const {
        if (budget == 0)
            return at;
        for (int p = from; p < positions; ++p) {
            for (int a = 0; a < count[p]; ++a) {
                const int changed = index + step[p][a];
                *at++ = changed;
                if (budget > 1)
                    at = changes(p + 1, changed, budget - 1, at);
            }
        }
        return at;
    }
};

Expansion::Steps Expansion::stepsOf(int index) const {
    Steps steps;
    steps.positions = static_cast<int>(m_positions.size());
    const std::uint32_t choices = m_choices[index];
    for (int p = 0; p < steps.positions; ++p) {
        const Position& position = m_positions[p];
        steps.step[p] = position.stepsFrom[(choices >> (2 * p)) & 3u];
        steps.count[p] = position.radix - 1;
    }
    return steps;
}

void Expansion::laterInBall(int index, int radius, std::vector<int>& out) const {
    if (radius == 0)
        return;
    const Steps steps = stepsOf(index);
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(steps.changeCount(radius)));
    int* at = out.data() + start;
    // A line comes later when its most significant changed position takes a later choice.
    for (int p = 0; p < steps.positions; ++p) {
        for (int a = 0; a < steps.count[p]; ++a) {
            if (steps.step[p][a] < 0)
                continue;
            const int changed = index + steps.step[p][a];
            *at++ = changed;
            if (radius > 1)
                at = steps.changes(p + 1, changed, radius - 1, at);
        }
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
}

void Expansion::ballOf(int index, int radius, std::vector<int>& out) const {
    const Steps steps = stepsOf(index);
    const std::size_t start = out.size();
    out.resize(start + 1 + static_cast<std::size_t>(steps.changeCount(radius)));
    int* at = out.data() + start;
    *at++ = index;
    if (radius == 0)
        return;
    if (radius > 2) {
        steps.changes(0, index, radius, at);
        return;
    }
    // Radius 1 and 2, the balls of the greedy steps and the statistics, without recursion and by distance.
    for (int p = 0; p < steps.positions; ++p) {
        for (int a = 0; a < steps.count[p]; ++a)
            *at++ = index + steps.step[p][a];
    }
    if (radius == 1)
        return;
    for (int p = 0; p < steps.positions; ++p) {
        for (int a = 0; a < steps.count[p]; ++a) {
            const int once = index + steps.step[p][a];
            for (int q = p + 1; q < steps.positions; ++q) {
                for (int b = 0; b < steps.count[q]; ++b)
                    *at++ = once + steps.step[q][b];
            }
        }
    }
}

}  // namespace vuna
