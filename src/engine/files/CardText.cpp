#include "engine/files/CardText.h"

#include "engine/results/TeamTable.h"
#include "engine/text/Cp932.h"

namespace vuna {
namespace {

constexpr std::size_t kCardCells = 9;

}  // namespace

std::string cardForm(int teamCode) {
    const std::string name(TeamTable::name(teamCode));
    // A character takes as many display cells as it has bytes in CP932.
    const std::size_t cells = utf8ToCp932(name).size();
    // Cards in stored forecast files give the one-character club a tenth cell; the form keeps it.
    const std::size_t width = name == "柏" ? kCardCells + 1 : kCardCells;
    return name + std::string(cells < width ? width - cells : 0, ' ');
}

std::string cardText(const CardEntry& entry) {
    std::string text;
    for (int m = 0; m < kMatchCount; ++m)
        text += cardForm(entry.home[m]) + cardForm(entry.away[m]) + "\r\n";
    return text;
}

std::string drawLabelText(int cardDraw) {
    return utf8Left(std::to_string(cardDraw) + "回", 3);
}

ComingDraws comingDraws(const MatchCard& card) {
    ComingDraws draws;
    draws.firstDraw = card.entry(0).draw;
    draws.count = card.usedCount();
    for (int i = 0; i < draws.count; ++i) {
        const CardEntry& e = card.entry(i);
        draws.text += "第" + std::to_string(e.draw) + "回：" + e.label + "\r\n";
    }
    return draws;
}

}  // namespace vuna
