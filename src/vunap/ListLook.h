#pragma once

#include "surface/Colour.h"

namespace vunap {

// The look the pattern list and the duplicate view's lower list share: one column of 35 pixels per line,
// one row of 12 pixels per match.
constexpr vuna::Rgb kListBackground{255, 240, 160};
constexpr vuna::Rgb kMiddleBand{255, 255, 80};  // the rows of matches 5-8
constexpr vuna::Rgb kDarkBand{5, 25, 80};
constexpr vuna::Rgb kNameBand{30, 150, 170};  // the opened file's name on L2
constexpr int kColumnPitch = 35;
constexpr int kRowPitch = 12;
constexpr int kListWidth = 705;

// Returns the third of a line's column that an outcome digit takes: "1" left, "0" middle, "2" right, as on
// the mark sheet.
constexpr int cellColumn(int digit) {
    return digit == 1 ? 0 : digit == 0 ? 1 : 2;
}

}  // namespace vunap
