#pragma once

#include "engine/conversion/ConversionRun.h"

namespace vuna {

// The thresholds of one HLevel, stated on agreement (matches in which two lines agree).
struct HLevelRule {
    int t = 0;               // tolerance: thinning removes lines agreeing in more than 10 - t matches
    bool completes = false;  // false for levels 1, 4 and 8: the list is the thinning alone
    int markAgreement = 0;   // M: marking covers lines agreeing in at least M matches
    int tAfterMarking = 0;   // the tolerance of the completions
    int firstHalf = 0;       // first completion: half covered at this agreement, covered above
    int r = 1;               // the second completion runs while more than KKK div R lines are uncovered
    int secondHalf = 0;      // second completion: half covered at this agreement, covered above
};

// Returns the thresholds of an HLevel (1-18).
HLevelRule hLevelRule(int hLevel);

// Runs the H conversion of the sheet: greedy thinning, then completion until nearly every result lies near
// a kept line.
ConversionResult runHConversion(const ForecastSheet& sheet, const ConversionParameters& params,
                                UniformSource& random, const Clock& clock, RunControl& control);

}  // namespace vuna
