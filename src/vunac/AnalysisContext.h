#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/results/DrawHistory.h"
#include "engine/results/MatchCard.h"
#include "engine/results/MatchSearch.h"
#include "vunac/WindowParts.h"

namespace vunac {

// Which screen the window shows.
enum class ScreenState { kMenu = 0, kOverall = 1, kTeam = 2, kRanking = 3, kPrediction = 4, kPrizes = 5 };

// The display items of the match lists, by their place on the panel.
enum DisplayItem { kCardItem, kResultItem, kGoalsItem, kVoteRateItem, kVoteCountItem, kPrizeItem, kClubItem };
constexpr int kDisplayItemCount = 7;

// Everything the screens share: the surfaces and services, the loaded data and the settings that live
// while the program runs.
struct AnalysisContext {
    AnalysisContext(const WindowParts& parts, std::string appDir);

    vuna::Surface& p1;
    vuna::Surface& p2;
    vuna::Control& c1;
    vuna::Platform& platform;
    PlaceControl place;
    std::string appDir;

    vuna::DrawHistory history;
    vuna::MatchCard card;

    ScreenState screen = ScreenState::kMenu;
    std::array<bool, kDisplayItemCount> displayItems = {true, true, true, true, true, true, false};
    int listBackground = 10;  // palette number; 0 = bands by draw
    int selectedClub = kNoClub;
    vuna::AnalysisConditions conditions;
    bool summaryWanted = false;

    static constexpr int kNoClub = 100;

    // Plays sound n (S1.WAV or S2.WAV of the application folder) without waiting.
    void sound(int n);
    // Shows C1 over the menu column at its place in window pixels.
    void showStartButton(int left, int top);
};

// True when a < v < b: hit regions are open intervals.
inline bool within(int v, int a, int b) {
    return a < v && v < b;
}

// Returns palette colour n.
vuna::Rgb colour(int n);

// A drawn button: a filled box in palette colour `fill` with a black outline of the same place and size.
void drawButton(vuna::Surface& s, int x, int y, int w, int h, int fill);

// Prints a text at (x, y) without leaving a dot (the point takes the colour already there).
void textAt(vuna::Surface& s, int x, int y, std::string_view utf8);

// Prints a text centred between x = left and x = right at y. Labels that the layout spaced out with
// blanks for one font's widths are placed this way, so that each stays over its column in any font.
void textCentred(vuna::Surface& s, int left, int right, int y, std::string_view utf8);

// Prints a whole number in its number form (leading and trailing blank) at (x, y).
void numberAt(vuna::Surface& s, int x, int y, long long value);

// The text "●第1回～第" + last draw + suffix used on several menus.
std::string drawRangeText(int lastDraw, std::string_view suffix);

}  // namespace vunac
