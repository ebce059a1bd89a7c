#pragma once

namespace vuna {

// A sum of 32-bit floats added as the analysis has always added them, in float. A float overflows at
// about 3.4e38, which two legal vote rates reach, so the same sum is also kept in double and taken
// over once the float sum stops being finite.
class FloatSum {
public:
    // Adds one value.
    void add(float value);
    // Returns the float sum, or the double sum once the float sum has overflowed.
    double value() const;
    // The screens read a sum as the number it holds.
    operator double() const { return value(); }
    FloatSum& operator+=(float value) {
        add(value);
        return *this;
    }

private:
    float m_float = 0;
    double m_wide = 0;
};

// Returns a double as a float, held within the float range so that no figure becomes infinite.
float toFiniteFloat(double value);

}  // namespace vuna
