#include "engine/results/Prediction.h"

#include <optional>

#include "engine/results/TeamTable.h"

namespace vuna {
namespace {

using Stat = std::optional<float>;

// The float nearest to 0.16, 0.21 and 0.25: differences and sums are rounded to floats before comparing.
constexpr float kWithin = 0.16f;
constexpr float kDrawSum9 = 0.21f;
constexpr float kDrawSum10 = 0.25f;

constexpr std::array<std::string_view, kRuleCount> kLabels = {
    "勝率",
    "勝率の差１６％以内は①の逆に",
    "ホーム勝率対アウエー勝率",
    "ホーム勝率とアウエー勝率の差１６％以内は③の逆に",
    "得点平均",
    "失点平均",
    "得点平均と失点平均の差",
    "最近五試合",
    "引分率（足して２１％以上）＋投票率total",
    "引分率（足して２５％以上）＋ホーム投票率対アウエー投票率",
};

float diff(float a, float b) {
    return a - b;
}
float sum(float a, float b) {
    return a + b;
}

// 1 when a > b, else 2, and the reverse when the winner leads by less than 0.16.
int reversedWithin(float a, float b) {
    if (a > b && diff(a, b) < kWithin)
        return 2;
    if (b > a && diff(b, a) < kWithin)
        return 1;
    return a > b ? 1 : 2;
}

Stat stat(const TeamStats* s, int i) {
    return s ? s->values[i] : std::nullopt;
}

}  // namespace

int resultFromSide(int result, bool clubIsHome) {
    if (result == kDrawResult)
        return 2;
    if (result == kHomeWinResult)
        return clubIsHome ? 1 : 3;
    if (result == kAwayWinResult)
        return clubIsHome ? 3 : 1;
    return 4;
}

LastFive lastFive(const DrawHistory& history, int code) {
    LastFive entries{};
    if (!TeamTable::isClub(code))
        return entries;
    int found = 0;
    for (int d = history.last(); d >= 1 && found < 5; --d) {
        const DrawRecord& r = history.record(d);
        for (int m = 0; m < kMatchCount; ++m) {
            if (r.home[m] != code && r.away[m] != code)
                continue;
            entries[found++] = resultFromSide(r.result[m], r.home[m] == code);
            break;
        }
    }
    return entries;
}

int formPoints(const LastFive& entries) {
    int points = 0;
    for (int e : entries)
        points += e == 4 ? 2 : e;
    return points;
}

RuleResults predictionRules(const TeamStats* home, const TeamStats* away, const LastFive& homeLast,
                            const LastFive& awayLast) {
    RuleResults rules;
    rules.fill(kNoPrediction);
    const Stat winH = stat(home, kWinRate), winA = stat(away, kWinRate);
    if (winH && winA) {
        rules[0] = *winH > *winA ? 1 : 2;
        rules[1] = reversedWithin(*winH, *winA);
    }
    if (home && away) {
        const int pointsH = formPoints(homeLast), pointsA = formPoints(awayLast);
        rules[7] = pointsH < pointsA ? 1 : pointsH > pointsA ? 2 : rules[0];
    }
    const Stat homeWinH = stat(home, kHomeWinRate), awayWinA = stat(away, kAwayWinRate);
    if (homeWinH && awayWinA) {
        rules[2] = *homeWinH > *awayWinA ? 1 : 2;
        rules[3] = reversedWithin(*homeWinH, *awayWinA);
    }
    const Stat forH = stat(home, kGoalsFor), forA = stat(away, kGoalsFor);
    const Stat againstH = stat(home, kGoalsAgainst), againstA = stat(away, kGoalsAgainst);
    if (forH && forA)
        rules[4] = *forH > *forA ? 1 : 2;
    if (againstH && againstA)
        rules[5] = *againstH < *againstA ? 1 : 2;
    if (forH && forA && againstH && againstA) {
        rules[6] = diff(*forH, *againstH) > diff(*forA, *againstA) ? 1 : 2;
    }
    const Stat drawH = stat(home, kDrawRate), drawA = stat(away, kDrawRate);
    const Stat homeVoteH = stat(home, kHomeVote), awayVoteH = stat(home, kAwayVote);
    const Stat homeVoteA = stat(away, kHomeVote), awayVoteA = stat(away, kAwayVote);
    if (drawH && drawA) {
        const float draws = sum(*drawH, *drawA);
        if (draws > kDrawSum9) {
            rules[8] = 0;
        } else if (homeVoteH && awayVoteH && homeVoteA && awayVoteA) {
            rules[8] = sum(*homeVoteH, *awayVoteH) > sum(*homeVoteA, *awayVoteA) ? 1 : 2;
        }
        if (draws > kDrawSum10) {
            rules[9] = 0;
        } else if (homeVoteH && awayVoteA) {
            rules[9] = *homeVoteH > *awayVoteA ? 1 : 2;
        }
    }
    return rules;
}

std::string_view ruleLabel(int k) {
    return k >= 0 && k < kRuleCount ? kLabels[k] : std::string_view{};
}

}  // namespace vuna
