#include "vunac/OverallAnalysisScreen.h"

#include <array>
#include <string_view>

#include "engine/results/FloatText.h"

namespace vunac {

using vuna::CompareOp;

namespace {

// A switch row of the conditions panel: its switch, box top and label place.
struct SwitchRow {
    int index;
    int y;
    int labelX;
    std::string_view label;
};

constexpr std::array<SwitchRow, 12> kSwitchRows = {{
    {vuna::kHomeWinSwitch, 62, 12, "ﾎｰﾑ勝ち"},
    {vuna::kDrawSwitch, 82, 12, "引分"},
    {vuna::kAwayWinSwitch, 102, 10, "ｱｳｪｰ勝ち"},
    {vuna::kHomeGoalsSwitch, 122, 12, "ﾎｰﾑ得点"},
    {vuna::kAwayGoalsSwitch, 142, 10, "ｱｳｪｰ得点"},
    {vuna::kGoalDifferenceSwitch, 162, 12, "得失点差"},
    {vuna::kVoteRateSwitch, 212, 12, "投票率"},
    {vuna::kVoteCountSwitch, 232, 12, "投票数"},
    {vuna::kFirstPrizeSwitch, 262, 12, "１等賞金"},
    {vuna::kSecondPrizeSwitch, 282, 12, "２等賞金"},
    {vuna::kThirdPrizeSwitch, 302, 12, "３等賞金"},
    {vuna::kDrawRangeSwitch, 322, 12, "回数"},
}};

// The box tops of operator slots 0-7 (and of the value boxes beside them).
constexpr std::array<int, vuna::kOperatorSlotCount> kSlotY = {122, 142, 162, 212, 232, 262, 282, 302};

// Left-button and right-button steps and the upper limit of each value, by operator slot.
struct ValueStep {
    long long small, large, limit;
};
constexpr std::array<ValueStep, vuna::kOperatorSlotCount> kSteps = {{
    {1, 10, 100},
    {1, 10, 100},
    {1, 10, 100},
    {1, 10, 100},
    {10000, 1000000, 100000000},
    {10000, 1000000, 100000000},
    {1000, 10000, 100000000},
    {100, 1000, 100000000},
}};

std::string_view opText(CompareOp op) {
    switch (op) {
        case CompareOp::kGreater:
            return ">";
        case CompareOp::kGreaterEqual:
            return ">=";
        case CompareOp::kEqual:
            return "=";
        case CompareOp::kLess:
            return "< ";
    }
    return ">";
}

}  // namespace

OverallAnalysisScreen::OverallAnalysisScreen(AnalysisContext& context, MainMenu& menu, MatchList& list)
    : m_context(context), m_menu(menu), m_list(list), m_items(context) {}

void OverallAnalysisScreen::enter() {
    m_menu.drawScreenFrame();
    m_context.listBackground = 0;
    textAt(m_context.p1, 54, 14, "<全体分析> ");
    drawConditions();
    textAt(m_context.p1, 12, 356, "表示項目");
    m_items.draw(false);
    m_context.screen = ScreenState::kOverall;
}

void OverallAnalysisScreen::drawConditions() {
    vuna::Surface& p1 = m_context.p1;
    textAt(p1, 12, 44, "分析条件");
    textAt(p1, 114, 106, "▲　　　▼");
    drawSwitches();
    drawOperators();
    drawValues();
}

void OverallAnalysisScreen::drawSwitches() {
    vuna::Surface& p1 = m_context.p1;
    const auto& on = m_context.conditions.on;
    for (const SwitchRow& row : kSwitchRows) {
        drawButton(p1, 8, row.y, 70, 20, on[row.index] ? 12 : 10);
        textAt(p1, row.labelX, row.y + 4, row.label);
    }
    p1.fillBoxBy(8, 192, 70, 20, colour(0));
    // One letter in each box: the layout's single spaced string "Ｈ  Ｄ  Ａ" fits its boxes in one font only.
    struct SideBox {
        int x, w, index;
        const char* letter;
    };
    for (const SideBox& b :
         {SideBox{9, 21, vuna::kSelectHome, "Ｈ"}, SideBox{32, 21, vuna::kSelectDraw, "Ｄ"},
          SideBox{55, 22, vuna::kSelectAway, "Ａ"}}) {
        p1.fillBoxBy(b.x, 193, b.w, 18, colour(on[b.index] ? 12 : 10));
        textCentred(p1, b.x, b.x + b.w, 196, b.letter);
    }
}

void OverallAnalysisScreen::drawOperators() {
    vuna::Surface& p1 = m_context.p1;
    for (int slot = 0; slot < vuna::kOperatorSlotCount; ++slot) {
        const CompareOp op = m_context.conditions.op[slot];
        drawButton(p1, 78, kSlotY[slot], 22, 20, 10);
        textAt(p1, op == CompareOp::kGreaterEqual ? 81 : 86, kSlotY[slot] + 4, opText(op));
    }
}

void OverallAnalysisScreen::drawValues() {
    vuna::Surface& p1 = m_context.p1;
    const vuna::AnalysisConditions& c = m_context.conditions;
    for (int slot = 0; slot < vuna::kOperatorSlotCount; ++slot)
        drawButton(p1, 100, kSlotY[slot], 88, 20, 10);
    numberAt(p1, 102, 126, c.homeGoals);
    numberAt(p1, 102, 146, c.awayGoals);
    numberAt(p1, 102, 166, c.goalDifference);
    textAt(p1, 102, 216, vuna::floatText(c.voteRate) + "%");
    numberAt(p1, 102, 236, c.voteCount);
    numberAt(p1, 102, 266, c.prize[0]);
    numberAt(p1, 102, 286, c.prize[1]);
    numberAt(p1, 102, 306, c.prize[2]);
    drawButton(p1, 78, 322, 40, 20, 10);
    drawButton(p1, 148, 322, 40, 20, 10);
    textAt(p1, 120, 326, "から");
    numberAt(p1, c.rangeFrom < 10 ? 88 : 81, 326, c.rangeFrom);
    numberAt(p1, c.rangeTo < 10 ? 158 : 151, 326, c.rangeTo);
}

void OverallAnalysisScreen::pressMenu(int button, int x, int y) {
    vuna::AnalysisConditions& c = m_context.conditions;
    if (within(y, 192, 212)) {
        const int selector = within(x, 8, 31)    ? vuna::kSelectHome
                             : within(x, 31, 54) ? vuna::kSelectDraw
                             : within(x, 54, 78) ? vuna::kSelectAway
                                                 : -1;
        if (selector >= 0) {
            c.on[selector] = !c.on[selector];
            drawSwitches();
            m_context.sound(2);
            return;
        }
    }
    if (within(x, 8, 78)) {
        for (const SwitchRow& row : kSwitchRows) {
            if (!within(y, row.y, row.y + 21))
                continue;
            c.on[row.index] = !c.on[row.index];
            drawSwitches();
            m_context.sound(2);
            return;
        }
    }
    if (x >= 78 && x <= 188 && y >= 122 && y <= 341) {
        if (pressValueArea(button, x, y))
            m_context.sound(2);
        return;
    }
    const int item = DisplayItemsPanel::itemAt(x, y);
    if (item >= 0) {
        m_context.displayItems[item] = !m_context.displayItems[item];
    } else if (DisplayItemsPanel::isBackgroundButton(x, y)) {
        m_items.stepBackground();
    } else {
        return;
    }
    m_context.summaryWanted = true;
    m_items.draw(false);
    m_context.sound(2);
}

bool OverallAnalysisScreen::pressValueArea(int button, int x, int y) {
    if (within(y, 322, 342))
        return stepRange(button, x);
    if (x <= 100) {
        int slot = -1;
        if (within(y, 122, 182))
            slot = (y - 122) / 20;
        if (within(y, 212, 252))
            slot = (y - 152) / 20;
        if (within(y, 262, 322))
            slot = (y - 162) / 20;
        if (slot < 0)
            return false;
        m_context.conditions.op[slot] = vuna::nextOp(m_context.conditions.op[slot]);
        drawOperators();
        return true;
    }
    return stepValue(button, x, y);
}

bool OverallAnalysisScreen::stepRange(int button, int x) {
    vuna::AnalysisConditions& c = m_context.conditions;
    const int step = button == kRightButton ? 10 : 1;
    const int first = m_context.history.first(), last = m_context.history.last();
    int from = c.rangeFrom, to = c.rangeTo;
    if (within(x, 78, 99)) {
        from += step;
    } else if (within(x, 98, 118)) {
        from -= step;
    } else if (within(x, 148, 169)) {
        to += step;
    } else if (within(x, 168, 188)) {
        to -= step;
    } else {
        return false;
    }
    if (!(first <= from && from <= to && to <= last))
        return false;
    c.rangeFrom = from;
    c.rangeTo = to;
    drawValues();
    return true;
}

bool OverallAnalysisScreen::stepValue(int button, int x, int y) {
    int slot = -1;
    for (int s = 0; s < vuna::kOperatorSlotCount; ++s) {
        if (within(y, kSlotY[s], kSlotY[s] + 20))
            slot = s;
    }
    if (slot < 0)
        return false;
    const ValueStep& step = kSteps[slot];
    const long long delta = (button == kRightButton ? step.large : step.small) * (x > 144 ? -1 : 1);
    vuna::AnalysisConditions& c = m_context.conditions;
    double current = 0;
    switch (slot) {
        case 0:
            current = c.homeGoals;
            break;
        case 1:
            current = c.awayGoals;
            break;
        case 2:
            current = c.goalDifference;
            break;
        case 3:
            current = c.voteRate;
            break;
        case 4:
            current = c.voteCount;
            break;
        default:
            current = c.prize[slot - 5];
            break;
    }
    // A step that would pass a limit is refused whole.
    const double next = current + static_cast<double>(delta);
    if (next < 0 || next > static_cast<double>(step.limit))
        return false;
    switch (slot) {
        case 0:
            c.homeGoals = static_cast<int>(next);
            break;
        case 1:
            c.awayGoals = static_cast<int>(next);
            break;
        case 2:
            c.goalDifference = static_cast<int>(next);
            break;
        case 3:
            c.voteRate = static_cast<float>(next);
            break;
        case 4:
            c.voteCount = static_cast<std::int32_t>(next);
            break;
        default:
            c.prize[slot - 5] = static_cast<std::int32_t>(next);
            break;
    }
    drawValues();
    return true;
}

void OverallAnalysisScreen::run() {
    m_context.summaryWanted = true;
    bool anyColumn = false;
    for (int i = 0; i < 6; ++i)
        anyColumn = anyColumn || m_context.displayItems[i];
    if (!anyColumn)
        return;
    const vuna::AnalysisConditions& c = m_context.conditions;
    const int last = m_context.history.last();
    const bool ranged = c.on[vuna::kDrawRangeSwitch];
    m_list.startOverall(vuna::selectMatches(m_context.history, c), ranged ? c.rangeFrom : 1,
                        ranged ? c.rangeFrom : 1, ranged ? c.rangeTo : last);
    m_list.drawCount();
    m_context.sound(1);
    m_list.draw();
}

}  // namespace vunac
