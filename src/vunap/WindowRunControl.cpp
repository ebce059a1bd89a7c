#include "vunap/WindowRunControl.h"

namespace vunap {
namespace {

constexpr std::chrono::milliseconds kServeInterval{40};

}  // namespace

bool WindowRunControl::due() {
    const auto now = std::chrono::steady_clock::now();
    if (m_served && now - m_last < kServeInterval)
        return false;
    m_served = true;
    m_last = now;
    return true;
}

bool WindowRunControl::progress(int phase, long long count) {
    if (!m_conversion.stopRequested && due()) {
        m_messages.showProgress(phase, count);
        m_platform.processPendingInput();
    }
    return m_conversion.stopRequested;
}

bool WindowRunControl::poll() {
    if (!m_conversion.stopRequested && due())
        m_platform.processPendingInput();
    return m_conversion.stopRequested;
}

}  // namespace vunap
