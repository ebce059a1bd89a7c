#include "vunap/MatchNameColumn.h"

namespace vunap {
namespace {

constexpr vuna::Rgb kRowBackground{255, 240, 160};
constexpr vuna::Rgb kMiddleRows{255, 255, 80};  // matches 5-8
constexpr int kRowPitch = 20;

}  // namespace

std::vector<std::string> cardLines(const std::string& text, std::size_t maxLines) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size() && lines.size() < maxLines) {
        const std::size_t cr = text.find('\r', start);
        lines.push_back(text.substr(start, cr == std::string::npos ? std::string::npos : cr - start));
        if (cr == std::string::npos)
            break;
        start = cr + 1;
        if (start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

void MatchNameColumn::showCard(const std::string& cardText) {
    vuna::Surface& s = m_state.picture(ControlId::pi1);
    for (int r = 0; r < vuna::kMatchCount; ++r) {
        s.fillBoxBy(0, kRowPitch * r, 106, 18, r >= 4 && r <= 7 ? kMiddleRows : kRowBackground);
    }
    const std::vector<std::string> lines = cardLines(cardText, 14);
    s.setTextColour(vuna::colours::kBlack);
    s.setFontSize(9);
    s.setBold(true);
    for (std::size_t r = 0; r < lines.size() && r < vuna::kMatchCount; ++r) {
        s.printAt(7, kRowPitch * static_cast<int>(r) + 4, lines[r]);
    }
}

}  // namespace vunap
