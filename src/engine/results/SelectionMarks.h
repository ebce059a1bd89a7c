#pragma once

#include <array>
#include <cstddef>

#include "engine/forecast/Outcome.h"
#include "engine/results/DrawHistory.h"

namespace vuna {

// One mark per (draw 0-200, match): true = the match is in the list.
class SelectionMarks {
public:
    // True when match m of draw d is in the list.
    bool marked(int d, int m) const { return inRange(d, m) && m_marks[index(d, m)]; }
    // Marks or unmarks a match; places outside the history are ignored.
    void set(int d, int m, bool on) {
        if (inRange(d, m))
            m_marks[index(d, m)] = on;
    }
    // Returns the number of marked matches of draws from..to.
    int count(int from, int to) const;

private:
    static bool inRange(int d, int m) {
        return d >= 0 && d <= DrawHistory::kMaxDraw && m >= 0 && m < kMatchCount;
    }
    static std::size_t index(int d, int m) { return static_cast<std::size_t>(d) * kMatchCount + m; }
    std::array<bool, (DrawHistory::kMaxDraw + 1) * kMatchCount> m_marks{};
};

// Calls visit(record, m, firstInDraw) for every marked match of draws from..to, in order; firstInDraw is
// true for the first marked match of its draw, where a draw's prizes are counted.
template <typename Visit>
void forEachMarkedMatch(const DrawHistory& history, const SelectionMarks& marks, int from, int to,
                        Visit visit) {
    for (int d = from; d <= to; ++d) {
        bool firstInDraw = true;
        for (int m = 0; m < kMatchCount; ++m) {
            if (!marks.marked(d, m))
                continue;
            visit(history.record(d), m, firstInDraw);
            firstInDraw = false;
        }
    }
}

}  // namespace vuna
