#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/conversion/ConversionStats.h"

namespace vuna {

// The texts of the conversion report, for the panel to place.
struct ConversionReport {
    bool empty = true;                      // KKK is 0: the area is only cleared
    std::array<std::string, 5> statistics;  // the five lines at y 2, 14, 26, 38, 50
    bool hasBox = false;                    // the reduction box and the lines below it
    std::string expandedText;               // KKK, at x 378
    std::string keptText;                   // KE5, at x 518
    std::string boxLine;                    // at (378, 22)
    std::string footer;                     // favourite share and time; empty when nothing is shown
    int footerX = 378;
};

// Returns a percentage text: 100 n / KKK as its shortest decimal text without a leading zero, cut to 4
// characters (3 when `prizeLine` and the value is below 10).
std::string percentText(std::int64_t n, std::int64_t kkk, bool prizeLine);

// Returns the report of the statistics; `shortReport` leaves out the box and the lines below it.
ConversionReport conversionReport(const ConversionStats& stats, bool shortReport);

}  // namespace vuna
