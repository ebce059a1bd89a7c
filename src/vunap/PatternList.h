#pragma once

#include "vunap/MainWindowState.h"

namespace vunap {

class MessageArea;

// What a press on the pattern list asks for.
enum class ListAction { kNone, kPageBack, kPageForward, kHelpTopic, kToggleHints, kCopyLine, kDeleteLine };

struct ListPress {
    ListAction action = ListAction::kNone;
    int value = 0;  // the help topic, or the slot of the line
};

// The pattern list pi2 with the shares column p4: the list 20 lines a page, its page controls and the foot
// band with the help topics and the hint switch. It keeps the list's matrix form in step with T1.
class PatternList {
public:
    explicit PatternList(MainWindowState& state) : m_state(state) {}

    // The list at start and after the clear button: empty grid, number row and foot band.
    void drawEmpty();
    // The normal layout after the duplicate view: sizes, shares column, grid, foot band and page controls.
    void normalLayout();
    // Rebuilds the matrix form and the shares from T1; the full form empties every slot first and redraws.
    void loadFromText(bool fullForm);
    // Draws the page shown; `rebuildText` writes T1 afresh from the matrix.
    void drawList(bool rebuildText);
    void drawHintSwitch();
    // The page indicator "page/pages" of the foot band.
    void drawPageIndicator();

    // Returns what a press at (x, y) asks for in the current state; the regions are open intervals.
    ListPress pressAt(int button, int x, int y) const;
    // Removes the line of a slot and closes the gap.
    void deleteSlot(int slot);
    // Returns the hover hint for a place, or nullptr.
    const char* hintAt(int y) const;

private:
    vuna::Surface& surface() const { return m_state.picture(ControlId::pi2); }
    void drawShares();
    void drawGridLines(int height);
    void drawNumberRow();
    void drawFootControls();
    void drawJoiningLines();

    MainWindowState& m_state;
};

}  // namespace vunap
