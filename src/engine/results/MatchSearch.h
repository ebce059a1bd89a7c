#pragma once

#include <array>
#include <cstdint>

#include "engine/results/DrawHistory.h"
#include "engine/results/SelectionMarks.h"

namespace vuna {

// The comparison operators of the conditions panel, in the order a click cycles them.
enum class CompareOp : std::uint8_t { kGreater, kGreaterEqual, kEqual, kLess };

// Returns `data op value`.
template <typename T>
bool compare(CompareOp op, T data, T value) {
    switch (op) {
        case CompareOp::kGreater:
            return data > value;
        case CompareOp::kGreaterEqual:
            return data >= value;
        case CompareOp::kEqual:
            return data == value;
        case CompareOp::kLess:
            return data < value;
    }
    return false;
}

// Returns the next operator in the cycle > >= = < >.
CompareOp nextOp(CompareOp op);

// The condition switches by their index on the panel.
enum ConditionSwitch {
    kSelectHome = 0,
    kSelectDraw = 1,
    kHomeWinSwitch = 2,
    kDrawSwitch = 3,
    kAwayWinSwitch = 4,
    kHomeGoalsSwitch = 5,
    kAwayGoalsSwitch = 6,
    kGoalDifferenceSwitch = 7,
    kVoteRateSwitch = 8,
    kVoteCountSwitch = 9,
    kFirstPrizeSwitch = 10,
    kSecondPrizeSwitch = 11,
    kThirdPrizeSwitch = 12,
    kDrawRangeSwitch = 13,
    kSelectAway = 14,
    kSwitchCount = 15
};

// The operator slots: home goals, away goals, difference, vote rate, vote count, three prizes.
constexpr int kOperatorSlotCount = 8;

// The conditions of the match search, with their start values.
struct AnalysisConditions {
    std::array<bool, kSwitchCount> on{};
    std::array<CompareOp, kOperatorSlotCount> op{};
    int homeGoals = 0;
    int awayGoals = 0;
    int goalDifference = 0;
    float voteRate = 30;
    std::int32_t voteCount = 500000;
    std::array<std::int32_t, 3> prize = {1000000, 200000, 3000};
    int rangeFrom = 0;
    int rangeTo = 0;

    // True when any of switches 2-13 is on.
    bool anyFilter() const;
};

// Returns whether a match meets the conditions; a condition whose switch is off counts as met.
bool matchPasses(const AnalysisConditions& conditions, const DrawRecord& record, int m);

// Marks every match of draws 1 to last, then, when any filter switch is on, keeps only those that pass.
SelectionMarks selectMatches(const DrawHistory& history, const AnalysisConditions& conditions);

// Marks exactly the matches of draws 1 to last in which club code `code` plays.
SelectionMarks selectClubMatches(const DrawHistory& history, int code);

}  // namespace vuna
