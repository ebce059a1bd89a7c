#pragma once

namespace vuna {

// The time of day, passed in so that timings and clock seeds can be set by tests.
class Clock {
public:
    virtual ~Clock() = default;
    // Returns the seconds since midnight, with fractions.
    virtual double secondsSinceMidnight() const = 0;
};

// The local wall clock.
class SystemClock : public Clock {
public:
    double secondsSinceMidnight() const override;
};

}  // namespace vuna
