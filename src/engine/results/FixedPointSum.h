#pragma once

namespace vuna {

// A sum kept to 4 decimals as the analysis keeps its money-like sums: each value is rounded to
// ten-thousandths (ties to even) as it is added. 64 bits of ten-thousandths end at about 9.2e14, below
// what a vote rate may hold, so beyond that the sum goes on in double instead of wrapping round.
class FixedPointSum {
public:
    // Adds one value.
    void add(double value);
    // Returns the sum.
    double value() const;

private:
    long long m_tenThousandths = 0;
    double m_wide = 0;
    bool m_overflowed = false;
};

}  // namespace vuna
