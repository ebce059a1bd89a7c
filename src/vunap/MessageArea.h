#pragma once

#include <string>

#include "vunap/MainWindowState.h"

namespace vunap {

// The message area of the conversion panel P2 and the hint band at the foot of pi2.
class MessageArea {
public:
    explicit MessageArea(MainWindowState& state) : m_state(state) {}

    // Fills the message area with the panel's yellow.
    void clear();
    // Shows the count and price of the list in T1.
    void showCountAndPrice();
    // Clears the message area and shows one line of notice in it.
    void showNotice(const std::string& text);
    // Shows a hover hint in the hint band, when hints are on.
    void showHint(const std::string& text);
    // Empties the hint band, when hints are on.
    void clearHint();

private:
    MainWindowState& m_state;
};

}  // namespace vunap
