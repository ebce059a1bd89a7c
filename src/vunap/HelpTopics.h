#pragma once

#include <span>

namespace vunap {

// One line of a help topic and how it is printed.
struct HelpLine {
    int y;
    const char* text;
};

// A help topic of the message area: its lines, their font, and whether each is placed with a white dot.
struct HelpTopic {
    std::span<const HelpLine> lines;
    double fontPoints;
    bool bold;
    bool whiteDot;
};

constexpr int kHelpTopicCount = 6;

// Returns help topic 0-5: B left, B right, new B left, new B right, H conversion, the middle arrows.
const HelpTopic& helpTopic(int topic);

}  // namespace vunap
