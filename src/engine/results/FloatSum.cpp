#include "engine/results/FloatSum.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vuna {

void FloatSum::add(float value) {
    m_float += value;
    m_wide += value;
}

double FloatSum::value() const {
    return std::isfinite(m_float) ? static_cast<double>(m_float) : m_wide;
}

float toFiniteFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

}  // namespace vuna
