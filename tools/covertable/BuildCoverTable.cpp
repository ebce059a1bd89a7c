// Builds the shipped covering table: for every W, T (2W + 3T <= 28) and radius 1 and 2, the smallest list
// that known constructions and a seeded local search reach, written as the C++ data of the engine.
//
//   vuna_cover_tool recipes.txt > src/engine/covering/CoverTableData.cpp
//
// Entries are built in order of their space size, so that constructions can use the smaller ones; every
// list is checked over its whole space before it is taken. The search runs a fixed number of steps from a
// fixed seed (recipes.txt), so the same recipes give the same table on any machine.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/conversion/RunControl.h"
#include "engine/covering/CoverMapping.h"
#include "engine/covering/CoverTable.h"
#include "engine/covering/CoveringSearch.h"
#include "engine/covering/CoveringSpace.h"
#include "engine/covering/GreedyCovering.h"

using namespace vuna;

namespace {

using Key = std::tuple<int, int, int>;  // W, T, radius
using Symbols = std::vector<int>;       // one per key, doubles first

struct Recipe {
    long long steps = 0;
    std::uint64_t seed = 1;
    bool fromGreedy = false;  // start from the greedy covering instead of the best list so far
    bool plain = false;       // the search without keepLastAdded
};

struct Entry {
    std::vector<int> lines;  // canonical numbers
    std::string how;
};

std::vector<Symbols> symbolsOf(int w, int t, const std::vector<int>& lines) {
    std::vector<Symbols> out;
    for (const int line : lines)
        out.push_back(canonicalSymbols(w, t, line));
    return out;
}

std::vector<int> linesOf(int w, int t, const std::vector<Symbols>& symbols) {
    std::vector<int> out;
    for (const Symbols& s : symbols)
        out.push_back(canonicalNumber(w, t, s));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Every line of a W-double, T-triple code followed by every symbol of one more key (a full coordinate
// keeps the radius).
std::vector<int> extend(int w, int t, const std::vector<int>& lines, bool triple) {
    std::vector<Symbols> out;
    for (Symbols s : symbolsOf(w, t, lines)) {
        const int at = triple ? w + t : w;
        s.insert(s.begin() + at, 0);
        for (int symbol = 0; symbol < (triple ? 3 : 2); ++symbol) {
            s[at] = symbol;
            out.push_back(s);
        }
    }
    return linesOf(triple ? w : w + 1, triple ? t + 1 : t, out);
}

// The direct sum of two codes of radius 1: radius 2 over the joined keys.
std::vector<int> directSum(int w1, int t1, const std::vector<int>& a, int w2, int t2,
                           const std::vector<int>& b) {
    std::vector<Symbols> out;
    const auto sa = symbolsOf(w1, t1, a);
    const auto sb = symbolsOf(w2, t2, b);
    for (const Symbols& x : sa) {
        for (const Symbols& y : sb) {
            Symbols s(x.begin(), x.begin() + w1);
            s.insert(s.end(), y.begin(), y.begin() + w2);
            s.insert(s.end(), x.begin() + w1, x.end());
            s.insert(s.end(), y.begin() + w2, y.end());
            out.push_back(s);
        }
    }
    return linesOf(w1 + w2, t1 + t2, out);
}

// A key deleted (puncturing keeps the radius), or a triple key folded onto two symbols to become a double.
std::vector<int> dropKey(int w, int t, const std::vector<int>& lines, int key) {
    std::vector<Symbols> out;
    for (Symbols s : symbolsOf(w, t, lines)) {
        s.erase(s.begin() + key);
        out.push_back(s);
    }
    return linesOf(key < w ? w - 1 : w, key < w ? t : t - 1, out);
}

std::vector<int> foldTriple(int w, int t, const std::vector<int>& lines, int key, int into) {
    std::vector<Symbols> out;
    for (Symbols s : symbolsOf(w, t, lines)) {
        int symbol = s[key];
        if (symbol == 2)
            symbol = into;
        s.erase(s.begin() + key);
        s.insert(s.begin() + w, symbol);
        out.push_back(s);
    }
    return linesOf(w + 1, t - 1, out);
}

// The ternary Hamming code of length 4 and the binary one of length 7: perfect codes of radius 1.
std::vector<int> ternaryHamming4() {
    std::vector<Symbols> out;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            out.push_back({a, b, (a + b) % 3, (a + 2 * b) % 3});
    return linesOf(0, 4, out);
}

std::vector<int> binaryHamming7() {
    std::vector<Symbols> out;
    for (int data = 0; data < 16; ++data) {
        Symbols s(7, 0);
        const int d[4] = {data & 1, (data >> 1) & 1, (data >> 2) & 1, (data >> 3) & 1};
        s[2] = d[0];
        s[4] = d[1];
        s[5] = d[2];
        s[6] = d[3];
        s[0] = (d[0] + d[1] + d[3]) % 2;
        s[1] = (d[0] + d[2] + d[3]) % 2;
        s[3] = (d[1] + d[2] + d[3]) % 2;
        out.push_back(s);
    }
    return linesOf(7, 0, out);
}

// The matrix method for ternary codes of radius 1 with three check symbols: n distinct columns h of
// PG(2, 3) and two syndromes {0, s} such that every syndrome lies in {0, s} + {0, h, -h}; the code is every
// word whose syndrome is 0 or s, 2 x 3^(n-3) words. Empty when no such choice exists.
std::vector<int> matrixCode(int n) {
    std::vector<std::array<int, 3>> points;
    for (int v = 1; v < 27; ++v) {
        const std::array<int, 3> p = {v / 9, (v / 3) % 3, v % 3};
        const int lead = p[0] != 0 ? p[0] : p[1] != 0 ? p[1] : p[2];
        if (lead == 1)
            points.push_back(p);
    }
    const auto code = [](const std::array<int, 3>& p) { return p[0] * 9 + p[1] * 3 + p[2]; };
    const auto add = [](int a, int b) {
        return ((a / 9 + b / 9) % 3) * 9 + ((a / 3 + b / 3) % 3) * 3 + (a + b) % 3;
    };
    const int count = static_cast<int>(points.size());
    if (n > count)
        return {};
    std::vector<int> choose(count, 0);
    std::fill(choose.begin(), choose.begin() + n, 1);
    do {
        std::vector<int> columns;
        for (int k = 0; k < count; ++k)
            if (choose[k])
                columns.push_back(code(points[k]));
        std::vector<int> near = {0};
        for (const int h : columns) {
            near.push_back(h);
            near.push_back(add(h, h));
        }
        for (int s = 1; s < 27; ++s) {
            std::vector<char> hit(27, 0);
            for (const int d : near) {
                hit[d] = 1;
                hit[add(s, d)] = 1;
            }
            if (std::count(hit.begin(), hit.end(), 1) != 27)
                continue;
            std::vector<Symbols> out;
            int total = 1;
            for (int k = 0; k < n; ++k)
                total *= 3;
            for (int x = 0; x < total; ++x) {
                Symbols word(n);
                int rest = x;
                int syndrome = 0;
                for (int k = n - 1; k >= 0; --k) {
                    word[k] = rest % 3;
                    rest /= 3;
                    for (int m = 0; m < word[k]; ++m)
                        syndrome = add(syndrome, columns[k]);
                }
                if (syndrome == 0 || syndrome == s)
                    out.push_back(word);
            }
            return linesOf(0, n, out);
        }
    } while (std::prev_permutation(choose.begin(), choose.end()));
    return {};
}

bool sound(const CoveringSpace& space, const std::vector<int>& lines) {
    std::vector<int> points;
    for (const int line : lines)
        points.push_back(space.pointOf(line));
    return space.covers(points);
}

class Builder {
public:
    explicit Builder(std::map<Key, std::vector<Recipe>> recipes) : m_recipes(std::move(recipes)) {}

    void build(const std::vector<Key>& keys, bool search) {
        for (const Key& key : keys) {
            const auto [w, t, r] = key;
            const auto started = std::chrono::steady_clock::now();
            const CoveringSpace space(w, t, r);
            Entry best;
            offer(best, space, greedyLines(space), "greedy");
            if (m_table.count(key) != 0)
                offer(best, space, m_table[key].lines, m_table[key].how);
            constructions(best, space);
            // Each recipe of an entry searches on from the best list so far (or from the greedy one).
            for (const Recipe& recipe : search ? m_recipes[key] : std::vector<Recipe>{}) {
                if (recipe.steps <= 0)
                    continue;
                std::vector<int> start;
                for (const int line : recipe.fromGreedy ? greedyLines(space) : best.lines)
                    start.push_back(space.pointOf(line));
                CoveringSearchOptions options;
                options.seed = recipe.seed;
                options.maxSteps = recipe.steps;
                options.keepLastAdded = !recipe.plain;
                RunControl control;
                CoveringSearch searcher(space);
                const CoveringSearchResult found = searcher.run(start, options, nullptr, control);
                std::vector<int> lines;
                for (const int point : found.points)
                    lines.push_back(space.canonicalOf(point));
                std::sort(lines.begin(), lines.end());
                offer(best, space, lines,
                      std::string(recipe.plain ? "plain " : "") + "search " + std::to_string(recipe.steps) +
                          " steps seed " + std::to_string(recipe.seed) + " from " +
                          (recipe.fromGreedy ? std::string("greedy") : best.how));
            }
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            if (m_table.count(key) == 0 || best.lines.size() < m_table[key].lines.size())
                m_table[key] = best;
            std::fprintf(stderr, "W%d T%d R%d: %zu lines (%s) %.1f s\n", w, t, r, m_table[key].lines.size(),
                         m_table[key].how.c_str(), seconds);
        }
    }

    const std::map<Key, Entry>& table() const { return m_table; }
    void preload(const Key& key, const Entry& entry) { m_table[key] = entry; }

private:
    std::vector<int> greedyLines(const CoveringSpace& space) {
        std::vector<int> lines;
        for (const int point : greedyCovering(space))
            lines.push_back(space.canonicalOf(point));
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    void offer(Entry& best, const CoveringSpace& space, const std::vector<int>& lines,
               const std::string& how) {
        if (lines.empty() || (!best.lines.empty() && lines.size() >= best.lines.size()))
            return;
        if (!sound(space, lines)) {
            std::fprintf(stderr, "  rejected (not a covering): %s\n", how.c_str());
            return;
        }
        best = {lines, how};
    }

    const Entry* find(int w, int t, int r) {
        const auto it = m_table.find({w, t, r});
        return it == m_table.end() ? nullptr : &it->second;
    }

    void constructions(Entry& best, const CoveringSpace& space) {
        const int w = space.doubles();
        const int t = space.triples();
        const int r = space.radius();
        if (r == 1 && w == 0 && t == 4)
            offer(best, space, ternaryHamming4(), "ternary Hamming code");
        if (r == 1 && w == 0 && t >= 8)
            offer(best, space, matrixCode(t), "matrix method, 3 check symbols");
        if (r == 1 && w == 7 && t == 0)
            offer(best, space, binaryHamming7(), "binary Hamming code");
        if (const Entry* e = find(w - 1, t, r))
            offer(best, space, extend(w - 1, t, e->lines, false),
                  "W" + std::to_string(w - 1) + "T" + std::to_string(t) + " x 2");
        if (const Entry* e = find(w, t - 1, r))
            offer(best, space, extend(w, t - 1, e->lines, true),
                  "W" + std::to_string(w) + "T" + std::to_string(t - 1) + " x 3");
        if (const Entry* e = find(w + 1, t, r)) {
            for (int key = 0; key <= w; ++key)
                offer(best, space, dropKey(w + 1, t, e->lines, key),
                      "W" + std::to_string(w + 1) + "T" + std::to_string(t) + " punctured");
        }
        if (const Entry* e = find(w, t + 1, r)) {
            for (int key = w; key < w + t + 1; ++key)
                offer(best, space, dropKey(w, t + 1, e->lines, key),
                      "W" + std::to_string(w) + "T" + std::to_string(t + 1) + " punctured");
        }
        if (const Entry* e = find(w - 1, t + 1, r)) {
            for (int key = w - 1; key < w + t; ++key)
                for (int into = 0; into < 2; ++into)
                    offer(best, space, foldTriple(w - 1, t + 1, e->lines, key, into),
                          "W" + std::to_string(w - 1) + "T" + std::to_string(t + 1) + " folded");
        }
        if (r == 2) {
            for (int w1 = 0; w1 <= w; ++w1) {
                for (int t1 = 0; t1 <= t; ++t1) {
                    const int w2 = w - w1;
                    const int t2 = t - t1;
                    if (w1 + t1 == 0 || w2 + t2 == 0 || std::tie(w1, t1) > std::tie(w2, t2))
                        continue;
                    const Entry* a = find(w1, t1, 1);
                    const Entry* b = find(w2, t2, 1);
                    if (a != nullptr && b != nullptr && a->lines.size() * b->lines.size() < best.lines.size())
                        offer(best, space, directSum(w1, t1, a->lines, w2, t2, b->lines),
                              "W" + std::to_string(w1) + "T" + std::to_string(t1) + " + W" +
                                  std::to_string(w2) + "T" + std::to_string(t2));
                }
            }
        }
    }

    std::map<Key, std::vector<Recipe>> m_recipes;
    std::map<Key, Entry> m_table;
};

std::map<Key, std::vector<Recipe>> readRecipes(const char* path) {
    std::map<Key, std::vector<Recipe>> recipes;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int w = 0, t = 0, r = 0;
        Recipe recipe;
        if (fields >> w >> t >> r >> recipe.steps >> recipe.seed) {
            std::string flag;
            while (fields >> flag) {
                recipe.fromGreedy = recipe.fromGreedy || flag == "greedy";
                recipe.plain = recipe.plain || flag == "plain";
            }
            recipes[{w, t, r}].push_back(recipe);
        }
    }
    return recipes;
}

long long spaceSize(int w, int t) {
    long long size = 1;
    for (int k = 0; k < w; ++k)
        size *= 2;
    for (int k = 0; k < t; ++k)
        size *= 3;
    return size;
}

void writeData(const std::map<Key, Entry>& table) {
    std::cout << "// Written by tools/covertable; do not edit by hand.\n"
                 "#include \"engine/covering/CoverTableData.h\"\n\nnamespace vuna {\n\n"
                 "const CoverTableRecord kCoverTableRecords[] = {\n";
    for (const auto& [key, entry] : table) {
        const auto [w, t, r] = key;
        const std::string text = encodeCoverLines(canonicalForm(w, t, entry.lines));
        std::cout << "    {" << w << ", " << t << ", " << r << ", " << entry.lines.size() << ", \""
                  << entry.how << "\",\n";
        for (std::size_t at = 0; at < text.size(); at += 96)
            std::cout << "     \"" << text.substr(at, 96) << "\"\n";
        std::cout << "    },\n";
    }
    std::cout << "};\nconst std::size_t kCoverTableRecordCount = sizeof(kCoverTableRecords) / "
                 "sizeof(kCoverTableRecords[0]);\n\n}  // namespace vuna\n";
}

}  // namespace

int main(int argc, char** argv) {
    const bool fromShipped = argc >= 3 && std::string(argv[1]) == "--from-shipped";
    if (argc < 2 || (argv[1][0] == '-' && !fromShipped)) {
        std::cerr << "usage: vuna_cover_tool RECIPES [W T R]\n"
                     "       vuna_cover_tool --from-shipped RECIPES\n"
                     "(data on standard output, log on standard error)\n";
        return 2;
    }
    const char* recipePath = fromShipped ? argv[2] : argv[1];
    const std::map<Key, std::vector<Recipe>> recipes = readRecipes(recipePath);
    std::vector<Key> keys;
    for (int t = 0; t <= 13; ++t)
        for (int w = 0; w + t <= 13; ++w)
            if (inCoverTable(w, t))
                for (int r = 1; r <= 2; ++r) {
                    const bool one = !fromShipped && argc >= 5;
                    if (one &&
                        (std::stoi(argv[2]) != w || std::stoi(argv[3]) != t || std::stoi(argv[4]) != r))
                        continue;
                    // On top of the shipped table only the entries the recipes name are rebuilt.
                    if (fromShipped && recipes.count({w, t, r}) == 0)
                        continue;
                    keys.push_back({w, t, r});
                }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return std::make_pair(spaceSize(std::get<0>(a), std::get<1>(a)), std::get<2>(a)) <
               std::make_pair(spaceSize(std::get<0>(b), std::get<1>(b)), std::get<2>(b));
    });
    Builder builder(recipes);
    if (fromShipped) {
        for (const ShippedCover& cover : shippedCovers())
            builder.preload({cover.doubles, cover.triples, cover.radius}, {cover.lines, cover.origin});
        builder.build(keys, true);
    } else {
        builder.build(keys, true);
        // A second round lets every entry use the constructions of the larger ones (puncturing, folding).
        builder.build(keys, false);
    }
    writeData(builder.table());
    return 0;
}
