#include "vunap/DuplicateView.h"

#include <algorithm>
#include <string>

#include "vunap/ListLook.h"

#include "vunap/RaisedButton.h"

namespace vunap {
namespace {

using vuna::paletteColour;

constexpr int kLowerTop = 224;

using vuna::between;

int characterCount(const std::string& utf8) {
    int count = 0;
    for (const unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

}  // namespace

void drawOpenedName(vuna::Surface& s, int y, int height, int textY, const std::string& name) {
    s.fillBoxBy(0, y, 93, height, kNameBand);
    s.setTextColour(vuna::Rgb{255, 255, 128});
    s.printAt(characterCount(name) >= 11 ? 1 : 10, textY, name);
}

void DuplicateView::open() {
    MainWindowState& s = m_state;
    s.duplicateView = true;
    s.parts.frame->setOuterSize(kWindowWidth, kDuplicateViewHeight);
    if (s.parts.place) {
        s.parts.place(ControlId::pi2, 121, 299, 704, 385);
        s.parts.place(ControlId::L2, 23, 458, 92, 226);
    }
    drawLowerArea();
    list().setTextColour(paletteColour(14));
    list().printAt(10, 210, "しばらくお待ち下さい。");
    list().fillBoxBy(350, 0, 1, 170, paletteColour(6));
    list().fillBoxBy(0, 157, kListWidth, 48, paletteColour(1));
    drawButtons();
    drawOpenedName(box(), 42, 14, 44, s.document.openedName);
    s.duplicate.lowerPage = 1;
    s.duplicate.lowerPageCount = s.document.pageCount;
    box().fillBoxBy(23, 135, 40, 12, paletteColour(5));
    box().fillBoxBy(-5, 135, 27, 12, kNameBand);
    box().fillBoxBy(64, 135, 25, 12, kNameBand);
    box().setTextColour(vuna::colours::kWhite);
    box().printAt(3, 136, "<<");
    box().printAt(72, 136, ">>");
    box().printAt(34, 136, "1/" + std::to_string(s.document.pageCount));
    drawLegend();
    drawLowerList();
}

void DuplicateView::drawLowerArea() {
    vuna::Surface& s = list();
    s.fillBox(0, kLowerTop, kListWidth, 415, kListBackground);
    s.fillBoxBy(0, 272, kListWidth, 48, kMiddleBand);
    s.fillBoxBy(0, 380, kListWidth, 48, kDarkBand);
    for (int k = 1; k <= vuna::kMatchCount; ++k)
        s.lineBy(0, kLowerTop + kRowPitch * k, kListWidth, 0, paletteColour(1));
    for (int k = 1; k <= 20; ++k)
        s.fillBoxBy(kColumnPitch * k, kLowerTop, 1, 156, paletteColour(1));
}

void DuplicateView::drawButtons() {
    vuna::Surface& s = box();
    drawRaisedButton(s, 3, 75, 79, 17, paletteColour(3));
    drawRaisedButton(s, 3, 100, 79, 17, paletteColour(3));
    s.setTextColour(vuna::colours::kBlack);
    s.printAt(7, 78, "    戻 る");
    s.printAt(7, 103, "入替えて戻る");
}

void DuplicateView::drawLegend() {
    vuna::Surface& s = box();
    const int bound = m_state.settings.dupLowerBound;
    s.fillBox(0, 163, 199, 240, paletteColour(1));
    s.setTextColour(vuna::colours::kWhite);
    struct Entry {
        int agreement, y, colour;
        bool shown;
    };
    const Entry entries[] = {
        {13, 165, 15, true},
        {12, 180, 14, bound <= 12},
        {11, 195, 13, bound <= 11},
        {10, 210, 12, bound == 10},
    };
    for (const Entry& e : entries) {
        if (!e.shown)
            continue;
        s.line(23, e.y, 75, e.y, paletteColour(e.colour));
        s.printAt(9, e.y - 5, std::to_string(e.agreement));
    }
}

void DuplicateView::drawLowerList() {
    drawLowerArea();
    vuna::Surface& s = list();
    const vuna::LineSlots& saved = m_state.conversion.snapshot.savedSlots;
    s.setTextColour(vuna::colours::kBlack);
    const int first = (m_state.duplicate.lowerPage - 1) * vuna::kLinesPerPage;
    for (int slot = first; slot < first + vuna::kLinesPerPage && slot < vuna::kSlotCount && saved.used(slot);
         ++slot) {
        const int x0 = (slot % vuna::kLinesPerPage) * kColumnPitch;
        for (int m = 0; m < vuna::kMatchCount; ++m) {
            const int digit = saved.digit(m, slot);
            const int x = x0 + 2 + 9 * cellColumn(digit);
            const int y = kRowPitch * m + 225;
            s.setPoint(x, y, s.pixel(x, y));
            s.printNumber(digit);
        }
    }
}

void DuplicateView::drawLowerPageIndicator() {
    vuna::Surface& s = box();
    const DuplicateState& d = m_state.duplicate;
    s.fillBoxBy(26, 135, 36, 12, paletteColour(5));
    s.setTextColour(vuna::colours::kWhite);
    const int pages = std::max(m_state.document.pageCount, d.lowerPageCount);
    s.printAt(d.lowerPage >= 10 ? 27 : 34, 136, std::to_string(d.lowerPage) + "/" + std::to_string(pages));
}

LowerAction DuplicateView::actionAt(int x, int y) const {
    if (between(4, x, 83) && between(75, y, 92))
        return LowerAction::kBack;
    if (between(4, x, 83) && between(100, y, 117))
        return LowerAction::kSwapBack;
    if (between(0, x, 22) && between(135, y, 147))
        return LowerAction::kPageBack;
    if (between(64, x, 89) && between(135, y, 147))
        return LowerAction::kPageForward;
    return LowerAction::kNone;
}

bool DuplicateView::turnPage(LowerAction action) {
    DuplicateState& d = m_state.duplicate;
    if (action == LowerAction::kPageBack && d.lowerPage >= 2) {
        --d.lowerPage;
        return true;
    }
    if (action == LowerAction::kPageForward &&
        d.lowerPage < std::max(m_state.document.pageCount, d.lowerPageCount)) {
        ++d.lowerPage;
        return true;
    }
    return false;
}

void DuplicateView::restoreSnapshot() {
    MainWindowState& s = m_state;
    const Snapshot& snap = s.conversion.snapshot;
    ForecastDocument& doc = s.document;
    doc.pageCount = s.duplicate.lowerPageCount;
    s.textBox(ControlId::T1).setText(snap.listText);
    doc.lineSlots = s.conversion.snapshot.savedSlots;
    doc.sheet = snap.sheet;
    s.conversion.stats = snap.stats;
    s.settings.hLevel = static_cast<std::uint8_t>(snap.hLevel);
    s.settings.favouriteLevel = static_cast<std::uint8_t>(snap.favouriteLevel);
    s.settings.fixedMode = static_cast<std::uint8_t>(snap.fixedMode);
    doc.counts = snap.counts;
    doc.openedName = snap.openedName;
    doc.listKind = snap.listKind;
    drawOpenedName(box(), 8, 13, 9, doc.openedName);
    doc.currentPage = 1;
    s.conversion.snapshot.savedSlots.clear();
}

}  // namespace vunap
