#include "engine/conversion/HConversion.h"

namespace vuna {
namespace {

bool levelIn(int level, std::initializer_list<int> levels) {
    for (int l : levels) {
        if (l == level)
            return true;
    }
    return false;
}

// Adds, in index order, every line whose state is at most `addBelowOrAt`, and covers the lines near it:
// agreement above `halfAgreement` covers, agreement equal to it half covers.
bool completeCoverage(const Expansion& expansion, int halfAgreement, int addBelowOrAt, bool markHalf,
                      std::vector<LineCode>& kept, std::int64_t& keptCount, std::vector<std::uint8_t>& state,
                      std::int64_t& uncovered, RunControl& control, int phase) {
    const int size = expansion.size();
    const int halfDistance = kMatchCount - halfAgreement;
    std::vector<Neighbour> near;
    for (int i = 0; i < size; ++i) {
        if (state[i] > addBelowOrAt)
            continue;
        if (control.progress(phase, size - i))
            return false;
        kept[i] = expansion.line(i);
        ++keptCount;
        state[i] = 2;
        --uncovered;
        near.clear();
        expansion.neighboursOf(i, markHalf ? halfDistance : halfDistance - 1, near);
        for (const Neighbour& n : near) {
            if (state[n.index] == 2)
                continue;
            if (n.distance < halfDistance) {
                state[n.index] = 2;
                --uncovered;
            } else {
                state[n.index] = 1;
            }
        }
    }
    return true;
}

}  // namespace

HLevelRule hLevelRule(int level) {
    HLevelRule rule;
    rule.t = levelIn(level, {1, 2, 3, 5, 9, 11}) ? 2 : levelIn(level, {4, 6, 7}) ? 1 : 0;
    rule.completes = !levelIn(level, {1, 4, 8});
    rule.markAgreement = (level == 13 || level == 16 ? 13 : 12) - rule.t;
    rule.tAfterMarking = level == 9 || level == 11 ? 0 : rule.t;
    const int t2 = levelIn(level, {6, 10, 15, 17}) ? 10 : level == 11 ? 12 : 11;
    rule.firstHalf = t2 - rule.tAfterMarking;
    rule.r = levelIn(level, {2, 6, 7, 10, 12, 13}) ? 1 : 50;
    const int t3 = levelIn(level, {3, 14, 16}) ? 10 : levelIn(level, {5, 9, 11, 17}) ? 12 : 11;
    rule.secondHalf = t3 - rule.tAfterMarking;
    return rule;
}

ConversionResult runHConversion(const ForecastSheet& sheet, const ConversionParameters& params,
                                UniformSource& random, const Clock& clock, RunControl& control) {
    ConversionStats stats = beginRunStats(sheet, clock);
    const Expansion expansion(sheet);
    ConversionResult stopped{RunStatus::kStopped, {}, {}};
    if (control.progress(5, -1))
        return stopped;
    const int size = expansion.size();
    std::vector<LineCode> kept = expansion.lines();
    std::int64_t keptCount = size;
    const HLevelRule rule = hLevelRule(params.hLevel);
    if (!thinExpansion(expansion, rule.t, kept, keptCount, control))
        return stopped;
    if (rule.completes) {
        std::int64_t uncovered = size;
        std::vector<std::uint8_t> state(static_cast<std::size_t>(size), 0);
        if (!markCovered(expansion, kept, kMatchCount - rule.markAgreement, state, uncovered, control))
            return stopped;
        if (!completeCoverage(expansion, rule.firstHalf, 0, true, kept, keptCount, state, uncovered, control,
                              2)) {
            return stopped;
        }
        // One sweep covers every line, so the loop body runs at most once; half covering no longer matters
        // after it.
        while (uncovered > size / rule.r) {
            if (!completeCoverage(expansion, rule.secondHalf, 1, false, kept, keptCount, state, uncovered,
                                  control, 1)) {
                return stopped;
            }
        }
    }
    return finishConversion(sheet, params, expansion, std::move(kept), stats, random, clock, control);
}

}  // namespace vuna
