#pragma once

#include <functional>

#include "vunap/MainWindowState.h"

namespace vunap {

// Which sheets of ten lines mark-sheet printing takes.
enum class SheetChoice { kFirstTen, kSecondTen, kAll };

// The confirmation panel of "印刷" and "マーク印刷" on the pop-up area P3: "本当に印刷してもいいですか？",
// and for mark sheets the choice of sheets, the draw number and its two markings.
class PrintPanel {
public:
    // What the panel asks to print once the user confirms.
    struct Printing {
        std::function<void()> list;  // list or win-check printing
        std::function<void(SheetChoice)> markSheets;
    };

    PrintPanel(MainWindowState& state, Printing printing) : m_state(state), m_printing(std::move(printing)) {}

    // "印刷" (kind 0) or "マーク印刷" (kind 1); refused with two beeps when there is nothing to print.
    void open(int kind);
    // A press on P3 while the mark panel is open.
    void press(int button, int x, int y);
    // The pop-up buttons.
    void ok();
    void cancel();
    void printerSetup();
    bool isOpen() const { return m_state.busy && (m_state.printKind == 0 || m_state.printKind == 1); }

private:
    vuna::Surface& panel() const { return m_state.picture(ControlId::P3); }
    bool refused(int kind) const;
    void drawMarkPanel();
    void drawMarkValues();

    MainWindowState& m_state;
    Printing m_printing;
};

}  // namespace vunap
