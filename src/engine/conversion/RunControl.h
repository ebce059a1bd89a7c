#pragma once

namespace vuna {

// The window's side of a long run: shows progress, processes pending input and says whether STOP was
// pressed. The default never stops.
class RunControl {
public:
    virtual ~RunControl() = default;
    // Shows "phase:count" (count -1: the phase alone) and returns true when the run must stop.
    virtual bool progress(int phase, long long count);
    // Processes pending input inside a step and returns true when the run must stop.
    virtual bool poll();
};

}  // namespace vuna
