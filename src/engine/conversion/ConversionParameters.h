#pragma once

namespace vuna {

// The panel's parameters of the H and A conversions.
struct ConversionParameters {
    int hLevel = 1;          // HLevel 1-18
    int favouriteLevel = 0;  // FavouriteLevel 0-9, 0 = no lines removed for favourites
    bool fixedMode = true;   // off: equivalent matches are relabelled at random after the reduction
    bool limitMode = false;  // on: the A conversions stop at lineCounter lines
    int lineCounter = 1;     // LineCounter 1-999
    int searchDepth = 0;     // SearchDepth 0-500: candidates per greedy step, less one
};

// The three procedures of the A conversion.
enum class AVariant { kImprovedH = 0, kA2 = 1, kA3 = 2 };

}  // namespace vuna
