#include "reference/ConversionReference.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace vuna::reference {
namespace {

// A line as its packed code: the code digit (1 home, 2 draw, 3 away) of match m in bits 2m and 2m + 1;
// 0 is an empty entry. Written here again so that the oracle shares nothing with the engine it checks.
using Digits = LineCode;

bool isEmpty(Digits d) {
    return d == 0;
}

int digitOf(Digits d, int match) {
    return static_cast<int>((d >> (2 * match)) & 3u);
}

Digits withDigit(Digits d, int match, int digit) {
    return (d & ~(3u << (2 * match))) | (static_cast<Digits>(digit) << (2 * match));
}

// The matches with the same digit: the two-bit fields that XOR to zero.
int agreement(Digits a, Digits b) {
    const std::uint32_t x = a ^ b;
    return kMatchCount - std::popcount((x | (x >> 1)) & 0x01555555u);
}

int marks(const ForecastSheet& sheet, int match) {
    int n = 0;
    for (int c = 0; c < 3; ++c)
        n += sheet.grid.marked(match, c) ? 1 : 0;
    return n;
}

bool hasFavouriteMark(const ForecastSheet& sheet, int match) {
    for (int c = 0; c < 3; ++c) {
        if (sheet.favourites.at(match, c) != kNoMark)
            return true;
    }
    return false;
}

// The shared state of one run.
struct Run {
    const ForecastSheet& sheet;
    std::vector<Digits> kk1;  // the kept set, indexes 0 to KKK - 1
    std::vector<Digits> expanded;
    std::vector<std::uint8_t> coverState;
    long long kkk = 0;
    long long keptCount = 0;
    long long uncovered = 0;
    ConversionStats stats;
    std::array<std::array<int, 3>, kMatchCount> outcomeCounts{};
};

std::array<int, kMatchCount> runMatchOrder(const ForecastSheet& sheet) {
    std::array<int, kMatchCount> order{};
    for (int k = 0; k < kMatchCount; ++k)
        order[k] = k;
    const int p = sheet.priority.count;
    for (int k = 0; k < p; ++k) {
        const int match = sheet.priority.matches[k] - 1;
        for (int q = 0; q < kMatchCount; ++q) {
            if (order[q] == match) {
                const int held = order[k];
                order[k] = order[q];
                order[q] = held;
                break;
            }
        }
    }
    int e = 12;
    for (int i = p; i <= 12; ++i) {
        if (marks(sheet, order[i]) == 3) {
            int found = -1;
            for (int j = i; j <= e; ++j) {
                if (marks(sheet, order[j]) < 3)
                    found = j;
            }
            if (found >= 0) {
                std::swap(order[i], order[found]);
                e -= 1;
            }
        }
    }
    e = 12;
    for (int i = p; i <= 12; ++i) {
        if (marks(sheet, order[i]) != 1) {
            int found = -1;
            for (int j = i; j <= e; ++j) {
                if (marks(sheet, order[j]) == 1)
                    found = j;
            }
            if (found >= 0) {
                std::swap(order[i], order[found]);
                e -= 1;
            }
        }
    }
    return order;
}

std::vector<Digits> expandLines(const ForecastSheet& sheet) {
    const std::array<int, kMatchCount> order = runMatchOrder(sheet);
    // The columns each position runs through, in their order.
    std::array<std::vector<int>, kMatchCount> columns;
    for (int k = 0; k < kMatchCount; ++k) {
        const int match = order[k];
        const bool reversed = k < sheet.priority.count && sheet.priorityColumn[match] == 3;
        for (int step = 0; step < 3; ++step) {
            const int c = reversed ? 2 - step : step;
            if (sheet.grid.marked(match, c))
                columns[k].push_back(c);
        }
    }
    std::vector<Digits> lines;
    std::array<int, kMatchCount> at{};
    while (true) {
        Digits d = 0;
        for (int k = 0; k < kMatchCount; ++k)
            d = withDigit(d, order[k], columns[k][at[k]] + 1);
        lines.push_back(d);
        int k = kMatchCount - 1;
        while (k >= 0 && at[k] + 1 == static_cast<int>(columns[k].size())) {
            at[k] = 0;
            --k;
        }
        if (k < 0)
            break;
        ++at[k];
    }
    return lines;
}

void beginAndExpand(Run& run, const Clock& clock) {
    run.stats.startTime = clock.secondsSinceMidnight();
    for (int m = 0; m < kMatchCount; ++m)
        run.stats.favouriteMatchCount += hasFavouriteMark(run.sheet, m) ? 1 : 0;
    run.expanded = expandLines(run.sheet);
    run.kkk = static_cast<long long>(run.expanded.size());
    run.kk1 = run.expanded;
    run.keptCount = run.kkk;
}

void thin(Run& run, int t) {
    for (long long i = 0; i <= run.kkk - 2; ++i) {
        if (isEmpty(run.kk1[i]))
            continue;
        for (long long j = 1; j <= run.kkk - 1; ++j) {
            if (j == i || isEmpty(run.kk1[j]))
                continue;
            if (agreement(run.kk1[i], run.kk1[j]) > 10 - t) {
                run.kk1[j] = Digits{};
                run.keptCount -= 1;
            }
        }
    }
}

// Marking: every expanded line agreeing in at least `least` matches with a kept line is covered.
void markAtLeast(Run& run, int least) {
    run.uncovered = run.kkk;
    run.coverState.assign(static_cast<std::size_t>(run.kkk), 0);
    for (long long i = 0; i < run.kkk; ++i) {
        if (isEmpty(run.kk1[i]))
            continue;
        for (long long j = 0; j < run.kkk; ++j) {
            if (agreement(run.kk1[i], run.expanded[j]) >= least && run.coverState[j] == 0) {
                run.coverState[j] = 2;
                run.uncovered -= 1;
            }
        }
    }
}

void completion(Run& run, int half, int addAtMost) {
    for (long long i = 0; i < run.kkk; ++i) {
        if (run.coverState[i] > addAtMost)
            continue;
        run.kk1[i] = run.expanded[i];
        run.keptCount += 1;
        run.coverState[i] = 2;
        run.uncovered -= 1;
        for (long long j = 0; j < run.kkk; ++j) {
            if (j == i || run.coverState[j] == 2)
                continue;
            const int a = agreement(run.expanded[i], run.expanded[j]);
            if (a == half) {
                run.coverState[j] = 1;
            } else if (a > half) {
                run.coverState[j] = 2;
                run.uncovered -= 1;
            }
        }
    }
}

void relabel(Run& run, UniformSource& random) {
    const ForecastSheet& sheet = run.sheet;
    std::array<int, kMatchCount> p{};
    for (int k = 0; k < kMatchCount; ++k)
        p[k] = k;
    for (int a = 0; a <= 11; ++a) {
        for (int b = 1; b <= 12; ++b) {
            if (b == a)
                continue;
            if (!hasFavouriteMark(sheet, a) && !hasFavouriteMark(sheet, b) && marks(sheet, a) > 1 &&
                marks(sheet, b) > 1 && marks(sheet, a) == marks(sheet, b)) {
                const double r = random.next();
                if (static_cast<int>(10 * r) <= 6)
                    std::swap(p[a], p[b]);
            }
        }
    }
    for (Digits& line : run.kk1) {
        if (isEmpty(line))
            continue;
        Digits rewritten = 0;
        for (int m = 0; m < kMatchCount; ++m) {
            int s = 0;
            while (p[s] != m)
                ++s;
            int d = digitOf(line, s);
            bool same = true;
            for (int c = 0; c < 3; ++c)
                same = same && sheet.grid.marked(m, c) == sheet.grid.marked(s, c);
            if (!(marks(sheet, m) == 1 || marks(sheet, m) == 3 || same)) {
                int onlyS = 0;
                int onlyM = 0;
                for (int c = 0; c < 3; ++c) {
                    if (sheet.grid.marked(s, c) && !sheet.grid.marked(m, c))
                        onlyS = c + 1;
                    if (sheet.grid.marked(m, c) && !sheet.grid.marked(s, c))
                        onlyM = c + 1;
                }
                if (d == onlyS) {
                    d = onlyM;
                } else if (d == onlyM) {
                    d = onlyS;
                }
            }
            rewritten = withDigit(rewritten, m, d);
        }
        line = rewritten;
    }
}

void countOutcomes(Run& run) {
    run.outcomeCounts = {};
    for (Digits line : run.kk1) {
        if (isEmpty(line))
            continue;
        for (int m = 0; m < kMatchCount; ++m)
            run.outcomeCounts[m][digitOf(line, m) - 1] += 1;
    }
}

void adjustForFavourites(Run& run, int favouriteLevel) {
    const ForecastSheet& sheet = run.sheet;
    const auto counts = run.outcomeCounts;
    for (Digits& line : run.kk1) {
        if (isEmpty(line))
            continue;
        for (int m = 0; m < kMatchCount; ++m) {
            if (marks(sheet, m) <= 1)
                continue;
            const auto& n = counts[m];
            auto rival = [&](int c) { return sheet.favourites.at(m, c) == kRival; };
            // Rank triple.
            int high = 0;
            if (n[1] > n[high])
                high = 1;
            if (n[2] > n[high])
                high = 2;
            int x = 0;
            int y = 0;  // x before y on a tie
            if (high == 0) {
                x = rival(2) ? 2 : 1;
                y = x == 2 ? 1 : 2;
            } else if (high == 1) {
                x = rival(0) ? 0 : 2;
                y = x == 0 ? 2 : 0;
            } else {
                x = rival(0) ? 0 : 1;
                y = x == 0 ? 1 : 0;
            }
            const int r2 = n[y] > n[x] ? y : x;
            const int R1 = high + 1;
            const int R2 = r2 + 1;
            // Target triple.
            int favourite = -1;
            for (int c = 0; c < 3; ++c) {
                if (sheet.favourites.at(m, c) == kFavourite)
                    favourite = c;
            }
            int G1 = 0;
            int G2 = 0;
            int G3 = 0;
            if (favourite >= 0) {
                G1 = favourite + 1;
                if (favourite == 0) {
                    G2 = 2;
                    G3 = 3;
                } else if (favourite == 1) {
                    G2 = 3;
                    G3 = 1;
                } else {
                    G2 = 2;
                    G3 = 1;
                }
                const int listedFirst = G2 - 1;
                const int listedSecond = G3 - 1;
                if (rival(listedSecond) || (!rival(listedFirst) && !sheet.grid.marked(m, listedFirst))) {
                    std::swap(G2, G3);
                }
            } else if (sheet.grid.marked(m, 0)) {
                G1 = 1;
                if (sheet.grid.marked(m, 2)) {
                    G2 = 3;
                    G3 = 2;
                } else {
                    G2 = 2;
                    G3 = 3;
                }
            } else {
                G1 = 3;
                G2 = 2;
                G3 = 1;
            }
            const int d = digitOf(line, m);
            line = withDigit(line, m, d == R1 ? G1 : d == R2 ? G2 : G3);
        }
        int h = 0;
        for (int m = 0; m < kMatchCount; ++m) {
            if (sheet.favourites.at(m, digitOf(line, m) - 1) == kFavourite)
                ++h;
        }
        run.stats.favouriteHits += h;
        if (favouriteLevel > 0 &&
            static_cast<double>(h) * 100 / static_cast<double>(run.stats.favouriteMatchCount) <
                5 * favouriteLevel + 10) {
            line = Digits{};
            run.stats.favouriteHits -= h;
        }
    }
}

void statistics(Run& run, const Clock& clock) {
    ConversionStats& s = run.stats;
    s.kkk = run.kkk;
    for (long long j = 0; j < run.kkk; ++j) {
        int a = 0;
        int b = 0;
        int c = 0;
        for (Digits line : run.kk1) {
            if (isEmpty(line))
                continue;
            const int g = agreement(line, run.expanded[j]);
            a += g == 13 ? 1 : 0;
            b += g == 12 ? 1 : 0;
            c += g == 11 ? 1 : 0;
        }
        if (a > 0) {
            s.ke5 += 1;
        } else if (b > 0) {
            s.ke6 += 1;
        } else if (c > 0) {
            s.ke7 += 1;
        }
        const int sum = a + b + c;
        if (sum == 2)
            s.multiWins[0] += 1;
        if (sum == 3)
            s.multiWins[1] += 1;
        if (sum == 4)
            s.multiWins[2] += 1;
        if (sum > 4)
            s.multiWins[3] += 1;
    }
    s.endTime = clock.secondsSinceMidnight();
    const double e = s.endTime - s.startTime;
    s.elapsedMinutes = e > 59 ? static_cast<int>(e / 60) : 0;
    s.elapsedSeconds = e > 0 ? static_cast<int>(std::fmod(e, 60)) : 0;
    int w = 0;
    int t = 0;
    for (int m = 0; m < kMatchCount; ++m) {
        w += marks(run.sheet, m) == 2 ? 1 : 0;
        t += marks(run.sheet, m) == 3 ? 1 : 0;
    }
    s.wa5 = w;
    s.ta5 = t;
    s.keptCount = s.ke5;
}

ConversionResult finish(Run& run, const ConversionParameters& params, UniformSource& random,
                        const Clock& clock) {
    if (!params.fixedMode)
        relabel(run, random);
    countOutcomes(run);
    if (run.stats.favouriteMatchCount > 0) {
        adjustForFavourites(run, params.favouriteLevel);
        countOutcomes(run);
    }
    statistics(run, clock);
    ConversionResult result;
    result.stats = run.stats;
    if (run.stats.ke5 > 1500) {
        result.status = RunStatus::kTooManyLines;
        return result;
    }
    for (Digits line : run.kk1) {
        if (!isEmpty(line))
            result.lines.push_back(line);
    }
    return result;
}

bool levelIs(int level, std::initializer_list<int> levels) {
    for (int l : levels) {
        if (level == l)
            return true;
    }
    return false;
}

}  // namespace

int coveringSize(bool thirdPrize, int w, int t) {
    static const int third[14][10] = {
        {0, 1, 1, 3, 3, 8, 17, 34, 81, 243},       {1, 1, 2, 3, 6, 12, 27, 54, 162, -1},
        {1, 2, 3, 5, 10, 21, 48, 108, 324, -1},    {2, 2, 4, 8, 18, 36, 84, 216, -1, -1},
        {2, 3, 6, 13, 24, 64, 144, -1, -1, -1},    {2, 6, 11, 23, 48, 108, 288, -1, -1, -1},
        {4, 8, 16, 36, 72, 210, -1, -1, -1, -1},   {7, 12, 28, 56, 144, -1, -1, -1, -1, -1},
        {12, 20, 48, 96, 288, -1, -1, -1, -1, -1}, {16, 35, 74, 192, -1, -1, -1, -1, -1, -1},
        {30, 60, 144, -1, -1, -1, -1, -1, -1, -1}, {44, 96, 256, -1, -1, -1, -1, -1, -1, -1},
        {78, 184, -1, -1, -1, -1, -1, -1, -1, -1}, {128, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    };
    if (thirdPrize) {
        const int v = w <= 13 && t <= 9 ? third[w][t] : -1;
        return v < 0 ? 1 : v;
    }
    // The 2nd-prize table written out up to T = 9; its "n+" entries repeated.
    static const int second[12][10] = {
        {1, 1, 3, 5, 9, 27, 73, 186, 186, 186},
        {1, 2, 4, 9, 18, 54, 132, 333, 333, 333},
        {2, 3, 6, 16, 36, 96, 252, 252, 252, 252},
        {2, 6, 12, 24, 72, 168, 168, 168, 168, 168},
        {4, 8, 20, 48, 128, 324, 324, 324, 324, 324},
        {7, 16, 36, 92, 238, 238, 238, 238, 238, 238},
        {12, 24, 64, 174, 174, 174, 174, 174, 174, 174},
        {16, 48, 122, 312, 312, 312, 312, 312, 312, 312},
        {32, 84, 232, 232, 232, 232, 232, 232, 232, 232},
        {62, 160, 160, 160, 160, 160, 160, 160, 160, 160},
        {120, 284, 284, 284, 284, 284, 284, 284, 284, 284},
        {192, 192, 192, 192, 192, 192, 192, 192, 192, 192},
    };
    return w <= 11 && t <= 9 ? second[w][t] : 1;
}

std::vector<LineCode> expandSheet(const ForecastSheet& sheet) {
    return expandLines(sheet);
}

ConversionResult hConversion(const ForecastSheet& sheet, const ConversionParameters& params,
                             UniformSource& random, const Clock& clock) {
    Run run{sheet, {}, {}, {}, 0, 0, 0, {}, {}};
    beginAndExpand(run, clock);
    const int level = params.hLevel;
    int t = levelIs(level, {1, 2, 3, 5, 9, 11}) ? 2 : levelIs(level, {4, 6, 7}) ? 1 : 0;
    thin(run, t);
    if (!levelIs(level, {1, 4, 8})) {
        const int T = level == 13 || level == 16 ? 13 : 12;
        markAtLeast(run, T - t);
        if (level == 9 || level == 11)
            t = 0;
        const int t2 = levelIs(level, {6, 10, 15, 17}) ? 10 : level == 11 ? 12 : 11;
        completion(run, t2 - t, 0);
        const long long r = levelIs(level, {2, 6, 7, 10, 12, 13}) ? 1 : 50;
        const int t3 = levelIs(level, {3, 14, 16}) ? 10 : levelIs(level, {5, 9, 11, 17}) ? 12 : 11;
        while (run.uncovered > run.kkk / r)
            completion(run, t3 - t, 1);
    }
    return finish(run, params, random, clock);
}

ConversionResult aConversion(const ForecastSheet& sheet, const ConversionParameters& params, AVariant variant,
                             bool accuracyFirst, UniformSource& random, const Clock& clock) {
    Run run{sheet, {}, {}, {}, 0, 0, 0, {}, {}};
    beginAndExpand(run, clock);
    const int level = params.hLevel;
    if (variant != AVariant::kImprovedH) {
        for (Digits& d : run.kk1)
            d = Digits{};
        run.kk1[0] = run.expanded[0];
        run.keptCount = 1;
    } else {
        thin(run, level < 10 ? 1 : 0);
    }
    int w = 0;
    int t = 0;
    for (int m = 0; m < kMatchCount; ++m) {
        w += marks(sheet, m) == 2 ? 1 : 0;
        t += marks(sheet, m) == 3 ? 1 : 0;
    }
    const bool thirdPrize = variant == AVariant::kA3 || (variant == AVariant::kImprovedH && level < 10);
    const int t0 = coveringSize(thirdPrize, w, t);
    double a = 0;
    if (variant != AVariant::kImprovedH) {
        const int v = 18 - level;
        a = t0 + 1 - v * (1 + (t0 > 72 ? 1 : 0) + (t0 > 144 ? 1 : 0) + 1.1 * (t0 > 216 ? 1 : 0));
    } else if (level >= 10) {
        a = (t0 - static_cast<double>(run.keptCount)) / 12 * (level - 9);
    } else {
        a = (t0 - static_cast<double>(run.keptCount)) / 5 * level;
    }
    // Nearest integer, halves to even.
    double whole = std::floor(a);
    const double fraction = a - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2) != 0))
        whole += 1;
    const int targetCount = whole < 0 ? 1 : static_cast<int>(whole);

    const int g = variant == AVariant::kA2 || (variant == AVariant::kImprovedH && level >= 10) ? 11 : 10;
    markAtLeast(run, g + 1);
    if (params.limitMode && params.lineCounter == 1)
        return finish(run, params, random, clock);
    const int depth = params.searchDepth;
    // The candidate tables, cleared for entries 0 to D at the start of each greedy step.
    std::vector<long long> candidate(static_cast<std::size_t>(depth) + 1, -1);
    std::vector<int> gain(static_cast<std::size_t>(depth) + 1, 0);
    std::vector<std::vector<long long>> covers(static_cast<std::size_t>(depth) + 1);
    int c = 0;
    while (true) {
        for (int k = 0; k <= depth; ++k) {
            candidate[k] = -1;
            gain[k] = 0;
            covers[k].clear();
        }
        int collected = 0;
        if (accuracyFirst && c % 2 == 0) {
            for (long long x = run.kkk - 1; x >= 0 && collected <= depth; --x) {
                if (run.coverState[x] == 0)
                    candidate[collected++] = x;
            }
        } else {
            for (long long x = 0; x < run.kkk && collected <= depth; ++x) {
                if (run.coverState[x] == 0)
                    candidate[collected++] = x;
            }
        }
        int evaluated = 0;
        for (int k = 0; k < collected; ++k) {
            const long long x = candidate[k];
            run.kk1[x] = run.expanded[x];
            run.coverState[x] = 2;
            for (long long j = 0; j < run.kkk; ++j) {
                if (j == x || run.coverState[j] != 0)
                    continue;
                if (agreement(run.expanded[x], run.expanded[j]) > g) {
                    gain[k] += 1;
                    covers[k].push_back(j);
                    run.coverState[j] = 2;
                }
            }
            evaluated = k + 1;
            if (gain[k] == 0)
                break;
            run.kk1[x] = Digits{};
            run.coverState[x] = 0;
            for (long long j : covers[k])
                run.coverState[j] = 0;
        }
        if (evaluated > 0) {
            int best = 0;
            for (int k = 1; k < evaluated; ++k) {
                if (gain[k] > gain[best])
                    best = k;
            }
            const long long x = candidate[best];
            run.kk1[x] = run.expanded[x];
            run.coverState[x] = 2;
            for (long long j : covers[best])
                run.coverState[j] = 2;
        }
        c += 1;
        const bool more = params.limitMode ? c <= params.lineCounter - 2 : c <= targetCount;
        if (!more)
            break;
    }
    return finish(run, params, random, clock);
}

ConversionResult evaluate(const ForecastSheet& sheet, const std::vector<LineCode>& lines,
                          const ConversionParameters& params, bool afterSearchConversion,
                          const Clock& clock) {
    Run run{sheet, {}, {}, {}, 0, 0, 0, {}, {}};
    beginAndExpand(run, clock);
    // kk1(1) to kk1(N) hold the list; entry 0 is cleared.
    run.kk1.assign(lines.size() + 1, Digits{});
    for (std::size_t i = 0; i < lines.size(); ++i)
        run.kk1[i + 1] = lines[i];
    run.keptCount = static_cast<long long>(lines.size());
    countOutcomes(run);
    if (run.stats.favouriteMatchCount > 0 && afterSearchConversion) {
        adjustForFavourites(run, params.favouriteLevel);
        countOutcomes(run);
    }
    statistics(run, clock);
    ConversionResult result;
    result.stats = run.stats;
    return result;
}

}  // namespace vuna::reference
