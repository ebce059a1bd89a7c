#include "support/VunapHarness.h"

#include <sstream>

namespace vuna::test {

VunapHarness::VunapHarness() {
    window.start(folder.path());
}

void VunapHarness::pressCell(int button, int match, int column) {
    window.mouseDown(vunap::ControlId::P1, button, 20 * column + 9, 20 * match + 9);
}

void VunapHarness::markSheet(const std::string& groups) {
    std::stringstream in(groups);
    std::string group;
    for (int match = 0; match < kMatchCount && std::getline(in, group, ','); ++match) {
        for (const char c : group)
            pressCell(vunap::kLeftButton, match, columnOfDigit(c - '0'));
    }
}

void VunapHarness::setFixedMode() {
    if (state().settings.fixedMode == 0)
        pressPanel(vunap::kLeftButton, 72, 30);
}

std::string VunapHarness::panelText(int x, int y) {
    const PrintedText* text = memory.picture(vunap::ControlId::P2).textAt(x, y);
    return text ? text->text : std::string();
}

}  // namespace vuna::test
