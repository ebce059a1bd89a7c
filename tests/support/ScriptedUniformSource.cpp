#include "support/ScriptedUniformSource.h"

#include <utility>

namespace vuna::test {

ScriptedUniformSource::ScriptedUniformSource(std::vector<double> script) : m_script(std::move(script)) {}

double ScriptedUniformSource::next() {
    return m_script[static_cast<std::size_t>(m_draws++) % m_script.size()];
}

void ScriptedUniformSource::reseed(std::uint64_t) {
    m_draws = 0;
}

}  // namespace vuna::test
