#pragma once

#include <string>
#include <vector>

#include "engine/results/MatchCard.h"
#include "vunap/MainWindowState.h"

namespace vunap {

// The match card: the column pi1 beside the sheet shows the first 13 lines of the card box T2; a left press
// on T2 lists the coming draws of siai.txt there, a press on a row of pi1 takes that draw's pairings.
class MatchNameColumn {
public:
    explicit MatchNameColumn(MainWindowState& state) : m_state(state) {}

    // Redraws every row from the card text.
    void showCard(const std::string& cardText);
    // A press on T2: the left button lists the coming draws, the right one empties the card.
    void pressCard(int button);
    // A press on pi1 at height y: the choice of a listed draw.
    void choose(int y);
    // Draws CardDraw in the draw label of pi2.
    void drawLabel();
    // Ends a waiting list of draws (T2 takes presses and typing again).
    void endChoice();

private:
    MainWindowState& m_state;
    vuna::MatchCard m_card;
};

// Returns the lines of a card text cut at each CR (an LF after a CR skipped), at most `maxLines`.
std::vector<std::string> cardLines(const std::string& text, std::size_t maxLines);

}  // namespace vunap
