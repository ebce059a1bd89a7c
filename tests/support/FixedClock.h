#pragma once

#include "engine/base/Clock.h"

namespace vuna {

// A clock that stands where the test puts it, so that start and end times, and so the times reported, are
// the same on every run.
class FixedClock : public Clock {
public:
    explicit FixedClock(double seconds = 3600) : m_seconds(seconds) {}
    double secondsSinceMidnight() const override { return m_seconds; }
    void set(double seconds) { m_seconds = seconds; }

private:
    double m_seconds;
};

}  // namespace vuna
