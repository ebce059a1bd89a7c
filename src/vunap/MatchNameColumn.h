#pragma once

#include <string>
#include <vector>

#include "vunap/MainWindowState.h"

namespace vunap {

// The column pi1 beside the sheet: the first 13 lines of the match card T2, one row per match.
class MatchNameColumn {
public:
    explicit MatchNameColumn(MainWindowState& state) : m_state(state) {}
    // Redraws every row from the card text.
    void showCard(const std::string& cardText);

private:
    MainWindowState& m_state;
};

// Returns the lines of a card text cut at each CR (an LF after a CR skipped), at most `maxLines`.
std::vector<std::string> cardLines(const std::string& text, std::size_t maxLines);

}  // namespace vunap
