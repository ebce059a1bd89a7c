#pragma once

#include <string>

#include "engine/results/MatchCard.h"

namespace vuna {

// The coming draws of the match card as the card box lists them, waiting for a choice.
struct ComingDraws {
    std::string text;   // one line "第" + number + "回：" + label + CR LF per draw
    int count = 0;      // CardState: the number of draws listed
    int firstDraw = 0;  // CardDraw while the list waits: the first draw number, 0 when the card lists none
};

// Returns the card form of a club: its name followed by half-width blanks up to 9 display cells (a
// full-width character takes two), "柏" followed by 8; 9 blanks for a code that names no club.
std::string cardForm(int teamCode);

// Returns the card text of one draw: per match the card forms of the home and the away club, CR LF.
std::string cardText(const CardEntry& entry);

// Returns the draw label: the first three characters of the draw number followed by "回" ("5回", "45回",
// "123").
std::string drawLabelText(int cardDraw);

// Returns the list of coming draws of a match card, up to its first entry with draw number 0.
ComingDraws comingDraws(const MatchCard& card);

}  // namespace vuna
