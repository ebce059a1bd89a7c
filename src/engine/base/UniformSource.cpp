#include "engine/base/UniformSource.h"

namespace vuna {

StandardUniformSource::StandardUniformSource(std::uint64_t seed) : m_engine(seed) {}

double StandardUniformSource::next() {
    // 53 random bits give every double in [0, 1) on the grid 2^-53.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

void StandardUniformSource::reseed(std::uint64_t seed) {
    m_engine.seed(seed);
}

}  // namespace vuna
