#pragma once

#include <cstdint>
#include <random>

namespace vuna {

// Uniform numbers in [0, 1), reseedable; passed to every routine that draws at random.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    // Returns the next number in [0, 1).
    virtual double next() = 0;
    // Restarts the sequence from the given seed.
    virtual void reseed(std::uint64_t seed) = 0;
};

// The program's generator: a Mersenne twister, so a seed gives the same run everywhere.
class StandardUniformSource : public UniformSource {
public:
    explicit StandardUniformSource(std::uint64_t seed = 1);
    double next() override;
    void reseed(std::uint64_t seed) override;

private:
    std::mt19937_64 m_engine;
};

}  // namespace vuna
