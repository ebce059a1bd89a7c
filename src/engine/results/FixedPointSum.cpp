#include "engine/results/FixedPointSum.h"

#include <cmath>

namespace vuna {

void FixedPointSum::add(double value) {
    if (!m_overflowed) {
        const double scaled = value * 10000.0;
        long long sum = 0;
        // Doubles this large are whole already, so rounding cannot carry them past the limit.
        if (std::fabs(scaled) < 0x1p63 &&
            !__builtin_add_overflow(m_tenThousandths, static_cast<long long>(std::nearbyint(scaled)), &sum)) {
            m_tenThousandths = sum;
            return;
        }
        m_overflowed = true;
        m_wide = static_cast<double>(m_tenThousandths) / 10000.0;
    }
    m_wide += value;
}

double FixedPointSum::value() const {
    return m_overflowed ? m_wide : static_cast<double>(m_tenThousandths) / 10000.0;
}

}  // namespace vuna
