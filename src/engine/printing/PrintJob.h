#pragma once

#include <string>
#include <vector>

namespace vuna {

// One thing put on a printer page, in twips from the top-left of the printable area: a black filled box
// of width x height, or a text whose top-left corner stands at (x, y).
struct PrintOperation {
    enum Kind { kFillBox, kText } kind = kText;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string text;  // UTF-8

    bool operator==(const PrintOperation&) const = default;
};

// One printer page.
struct PrintPage {
    std::vector<PrintOperation> operations;
};

// One printer document: its pages in order, all texts in one font size.
struct PrintJob {
    std::vector<PrintPage> pages;
    double fontPoints = 9;
};

}  // namespace vuna
