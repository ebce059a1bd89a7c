#pragma once

#include <chrono>

#include "engine/conversion/RunControl.h"
#include "surface/Platform.h"
#include "vunap/ConversionState.h"
#include "vunap/MessageArea.h"

namespace vunap {

// The window's side of a running search: shows the progress and lets pending input run (so that STOP is
// seen), at most every few hundredths of a second so that a short run is not slowed by drawing; whether
// STOP was pressed is asked at every step.
class WindowRunControl : public vuna::RunControl {
public:
    WindowRunControl(MessageArea& messages, vuna::Platform& platform, const ConversionState& conversion)
        : m_messages(messages), m_platform(platform), m_conversion(conversion) {}

    bool progress(int phase, long long count) override;
    bool poll() override;

private:
    // Returns true (and restarts the interval) when the window is due to be served again.
    bool due();

    MessageArea& m_messages;
    vuna::Platform& m_platform;
    const ConversionState& m_conversion;
    bool m_served = false;
    std::chrono::steady_clock::time_point m_last;
};

}  // namespace vunap
