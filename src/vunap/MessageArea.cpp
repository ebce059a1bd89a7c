#include "vunap/MessageArea.h"

#include "engine/forecast/SingleList.h"

namespace vunap {
namespace {

constexpr vuna::Rgb kHintBand{200, 200, 200};

}  // namespace

void MessageArea::clear() {
    m_state.picture(ControlId::P2).fillBox(185, 0, 700, 80, vuna::paletteColour(14));
}

void MessageArea::showCountAndPrice() {
    vuna::Surface& s = m_state.picture(ControlId::P2);
    clear();
    s.box(188, 6, 317, 22, vuna::paletteColour(12));
    s.setTextColour(vuna::colours::kBlack);
    s.printAt(193, 9, vuna::countAndPriceText(vuna::lineCount(m_state.textBox(ControlId::T1).text())));
}

void MessageArea::showNotice(const std::string& text) {
    vuna::Surface& s = m_state.picture(ControlId::P2);
    clear();
    s.setTextColour(vuna::colours::kBlack);
    s.printAt(190, 2, text);
}

void MessageArea::showHint(const std::string& text) {
    if (!m_state.clickInfo)
        return;
    vuna::Surface& s = m_state.picture(ControlId::pi2);
    s.fillBoxBy(150, 172, 430, 12, kHintBand);
    s.setTextColour(vuna::colours::kBlack);
    s.printAt(150, 173, text);
}

void MessageArea::clearHint() {
    if (!m_state.clickInfo)
        return;
    m_state.picture(ControlId::pi2).fillBoxBy(150, 172, 430, 12, kHintBand);
}

}  // namespace vunap
