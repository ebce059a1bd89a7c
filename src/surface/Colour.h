#pragma once

#include <cstdint>

namespace vuna {

// An RGB colour.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Returns colour n (0-15) of the classic 16-colour palette.
Rgb paletteColour(int n);

namespace colours {
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrey{192, 192, 192};
constexpr Rgb kDarkBlue{0, 0, 128};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kGreen{0, 255, 0};
// The desktop's window-text colour.
constexpr Rgb kWindowText{0, 0, 0};
}  // namespace colours

}  // namespace vuna
