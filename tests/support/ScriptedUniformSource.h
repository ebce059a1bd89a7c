#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/UniformSource.h"

namespace vuna::test {

// A uniform source that repeats a script of numbers and counts its draws.
class ScriptedUniformSource : public UniformSource {
public:
    explicit ScriptedUniformSource(std::vector<double> script);
    double next() override;
    void reseed(std::uint64_t) override;

    int draws() const { return m_draws; }

private:
    std::vector<double> m_script;
    int m_draws = 0;
};

}  // namespace vuna::test
