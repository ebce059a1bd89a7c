/*
 * Holds the stored reduction-system tables and hands each one out as a span over a constexpr
 * array. Pattern rows give a configuration, a line count and one pattern per key, with doubles
 * written in '3'/'4' and triples in '1'/'2'/'0' as symbolChar writes them, so '3' and '1' are the
 * favourite symbol. A range such as D1-D3 gives the same pattern to each key in it, and every
 * pattern is as long as the line count. Two-group rows give a pair group and a single group in the
 * sense of buildTwoGroupSystem instead of patterns. Named rows carry a label, a configuration, a
 * line count and a figure of 100 per line.
 */
#include "engine/systems/SystemTableData.h"

#include <array>

namespace vuna {

namespace {

// Systems that keep every result within one miss.
constexpr std::array kBLeft = {
    PatternRow{"T3", 5, "T1 11200; T2 12021; T3 12012"},
    PatternRow{"W1T2", 4, "D1 3434; T1 1120; T2 1102"},
    PatternRow{"W2T1", 3, "D1-D2 343; T1 120"},
    PatternRow{"W3", 2, "D1-D3 34"},
    PatternRow{"T4", 9, "T1 111222000; T2 120012201; T3 120201012; T4 120120120"},
    PatternRow{"W1T3", 9, "D1 343444333; T1 120012201; T2 120201012; T3 120120120"},
    PatternRow{"W2T2", 6, "D1 333444; D2 334344; T1 120012; T2 120021"},
    PatternRow{"W3T1", 6, "D1 334343; D2 333444; D3 343344; T1 120210"},
    PatternRow{"W4", 4, "D1-D3 3344; D4 3434"},
    PatternRow{"T5", 27,
               "T1 111222000111222000111222000; T2 120012201120012201120012201; T3 "
               "120201012120201012120201012; T4 120120120120120120120120120; T5 111111111222222222000000000"},
    PatternRow{"W1T4", 18,
               "D1 333333333444444444; T1 111222000111222000; T2 120012201120012201; T3 120201012120201012; "
               "T4 120120120120120120"},
    PatternRow{"W2T3", 16,
               "D1 3333343434344444; D2 3333334343444444; T1 2201100221110220; T2 0120111002210202; T3 "
               "0212200110012202"},
    PatternRow{"W3T2", 12,
               "D1 333434334444; D2 333334443444; D3 333343434444; T1 010221121020; T2 100221121002"},
    PatternRow{"W4T1", 8, "D1 44343433; D2 44334343; D3 43443343; D4 43434433; T1 21122002"},
    PatternRow{"W5", 7, "D1 4434333; D2 4344333; D3 4443433; D4 4443343; D5 4443334"},
    PatternRow{"W5T1", 16,
               "D1 3343434343434344; D2 3334344343343444; D3 3443343344344334; D4 3434433344433434; D5 "
               "3433334433444434; T1 1122001001002211"},
    PatternRow{"W6", 12,
               "D1 333433443444; D2 333343434444; D3 333334344444; D4 433444333443; D5 343444333434; D6 "
               "334444333344"},
    PatternRow{"W7", 16,
               "D1 3444333344443334; D2 3433443344334434; D3 3433334433444434; D4 3343434343434344; D5 "
               "3343343434344344; D6 3334433434433444; D7 3334344343343444"},
    PatternRow{"W8", 32,
               "D1 34443333444433343444333344443334; D2 34334433443344343433443344334434; D3 "
               "34333344334444343433334433444434; D4 33434343434343443343434343434344; D5 "
               "33433434343443443343343434344344; D6 33344334344334443334433434433444; D7 "
               "33343443433434443334344343343444; D8 33333333333333334444444444444444"},
};

// Each row repeats its system's line count and then has two figures that, with the line count, add
// up to the whole expansion, followed by a four-figure group. Traced for W3, whose lines are all-3
// and all-4 over 3 keys: the 8 results are 2 exact hits and 6 results one key from a line, giving
// 2, 6, 0, 8. Each of those 6 results is also two keys from the other line, which gives the group
// {6, 0, 0, 0}. For T4, 9 + 72 = 81 = 3^4, and 9 lines with 4 × 2 one-key neighbours each give
// exactly 72.
constexpr std::array kBLeftStats = {
    StatsRow{"T3", 5, 22, 0, 27, {0, 10, 16, 0}},       StatsRow{"W1T2", 4, 14, 0, 18, {2, 12, 4, 0}},
    StatsRow{"W2T1", 3, 9, 0, 12, {4, 7, 0, 0}},        StatsRow{"W3", 2, 6, 0, 8, {6, 0, 0, 0}},
    StatsRow{"T4", 9, 72, 0, 81, {0, 0, 72, 0}},        StatsRow{"W1T3", 9, 45, 0, 54, {3, 3, 24, 24}},
    StatsRow{"W2T2", 6, 30, 0, 36, {6, 12, 18, 0}},     StatsRow{"W3T1", 6, 18, 0, 24, {2, 4, 16, 2}},
    StatsRow{"W4", 4, 12, 0, 16, {4, 12, 0, 0}},        StatsRow{"T5", 27, 216, 0, 243, {0, 27, 0, 216}},
    StatsRow{"W1T4", 18, 144, 0, 162, {18, 0, 0, 144}}, StatsRow{"W2T3", 16, 92, 0, 108, {0, 6, 22, 78}},
    StatsRow{"W3T2", 12, 60, 0, 72, {0, 12, 24, 36}},   StatsRow{"W4T1", 8, 40, 0, 48, {0, 16, 24, 4}},
    StatsRow{"W5", 7, 25, 0, 32, {0, 15, 15, 1}},       StatsRow{"W5T1", 16, 80, 0, 96, {4, 8, 20, 64}},
    StatsRow{"W6", 12, 52, 0, 64, {0, 12, 36, 16}},     StatsRow{"W7", 16, 112, 0, 128, {0, 0, 112, 0}},
    StatsRow{"W8", 32, 224, 0, 256, {32, 0, 0, 224}},
};

// Favourite-first systems written out line by line.
constexpr std::array kBRightPatterns = {
    PatternRow{"W3T1", 5, "D1 44343; D2 33344; D3 34334; T1 12021"},
    PatternRow{"T5", 19,
               "T1 2010212010211102111; T2 0122102012101121011; T3 1201022011021110211; T4 "
               "1112220001112011120; T5 1111111112222200000"},
    PatternRow{
        "W1T4", 14,
        "D1 33333333344444; T1 20102120102111; T2 01221020121011; T3 12010220110211; T4 11122200011120"},
    PatternRow{"W2T3", 12,
               "D1 333334343434; D2 333333434344; T1 220110022111; T2 012011100221; T3 021220011001"},
    PatternRow{"W3T2", 9, "D1 333434334; D2 333334443; D3 333343434; T1 010221121; T2 100221121"},
    PatternRow{"W4T1", 7, "D1 4343433; D2 4334343; D3 3443343; D4 3434433; T1 1122002"},
    PatternRow{"W5", 6, "D1 434333; D2 344333; D3 443433; D4 443343; D5 443334"},
    PatternRow{"W2T4", 20,
               "D1 33333333333443334444; D2 33333333344334443334; T1 20102120111112012011; T2 "
               "01221020111110120121; T3 12010220111111201201; T4 22211100020201111111"},
    PatternRow{"W3T3", 17,
               "D1 43333334443334333; D2 34333334334433433; D3 33433333434343343; T1 00001111121221112; T2 "
               "11120101111112222; T3 11121001111112222"},
    PatternRow{"W4T2", 13,
               "D1 3334443334333; D2 3334334433433; D3 3333434343343; D4 3333343443334; T1 0101111112222; T2 "
               "1001111112222"},
    PatternRow{"W6", 9, "D1 333433443; D2 333343434; D3 333334344; D4 433444333; D5 343444333; D6 334444333"},
    PatternRow{"W7", 12,
               "D1 344433334433; D2 343344334343; D3 343333443443; D4 334343434334; D5 334334343434; D6 "
               "333443343344; D7 444343343333"},
    PatternRow{
        "W8", 20,
        "D1 34443333443334334433; D2 34334433434333434343; D3 34333344344333343443; D4 33434343433433344334; "
        "D5 33433434343433433434; D6 33344334334434333344; D7 44434334333343333333; D8 33333333333344444444"},
};

// Favourite-first systems given by their pair group and single group.
constexpr std::array kBRightGroups = {
    TwoGroupRow{"T6", 30, "T1 T2 T3", "T4 T5 T6"},
    TwoGroupRow{"T7", 42, "T1 T4 T6 T7", "T2 T3 T5"},
    TwoGroupRow{"T8", 56, "T1 T3 T5 T7", "T2 T4 T6 T8"},
    TwoGroupRow{"T9", 72, "T2 T4 T6 T8 T9", "T1 T3 T5 T7"},
    TwoGroupRow{"T10", 90, "T1 T3 T5 T7 T9", "T2 T4 T6 T8 T10"},
    TwoGroupRow{"T11", 110, "T2 T4 T6 T8 T10 T11", "T1 T3 T5 T7 T9"},
    TwoGroupRow{"W1T5", 25, "T1 T2 T3", "D1 T4 T5"},
    TwoGroupRow{"W1T6", 36, "D1 T1 T4 T6", "T2 T3 T5"},
    TwoGroupRow{"W1T7", 49, "T1 T3 T5 T7", "D1 T2 T4 T6"},
    TwoGroupRow{"W1T8", 64, "D1 T2 T4 T6 T8", "T1 T3 T5 T7"},
    TwoGroupRow{"W1T9", 81, "T1 T3 T5 T7 T9", "D1 T2 T4 T6 T8"},
    TwoGroupRow{"W1T10", 100, "D1 T2 T4 T6 T8 T10", "T1 T3 T5 T7 T9"},
    TwoGroupRow{"W2T6", 43, "D1 T1 T3 T5", "D2 T2 T4 T6"},
    TwoGroupRow{"W2T7", 57, "D1 D2 T2 T4 T6", "T1 T3 T5 T7"},
    TwoGroupRow{"W2T8", 73, "D1 T1 T3 T5 T7", "D2 T2 T4 T6 T8"},
    TwoGroupRow{"W2T9", 91, "D1 D2 T2 T4 T6 T8", "T1 T3 T5 T7 T9"},
    TwoGroupRow{"W3T5", 37, "D2 T1 T3 T5", "D1 D3 T2 T4"},
    TwoGroupRow{"W3T6", 50, "D2 D3 T2 T4 T6", "D1 T1 T3 T5"},
    TwoGroupRow{"W3T7", 65, "D2 T1 T3 T5 T7", "D1 D3 T2 T4 T6"},
    TwoGroupRow{"W3T8", 82, "D2 D3 T2 T4 T6 T8", "D1 T1 T3 T5 T7"},
    TwoGroupRow{"W4T3", 22, "D2 D3 D4 T1", "D1 T2 T3"},
    TwoGroupRow{"W4T4", 32, "D1 D3 T1 T3", "D2 D4 T2 T4"},
    TwoGroupRow{"W4T5", 44, "D1 D3 D4 T2 T4", "D2 T1 T3 T5"},
    TwoGroupRow{"W4T6", 58, "D1 D3 T1 T3 T5", "D2 D4 T2 T4 T6"},
    TwoGroupRow{"W4T7", 74, "D1 D3 D4 T2 T4 T6", "D2 T1 T3 T5 T7"},
    TwoGroupRow{"W4T8", 92, "D1 D3 T1 T3 T5 T7", "D2 D4 T2 T4 T6 T8"},
    TwoGroupRow{"W5T1", 11, "D1 D2 T1", "D3 D4 D5"},
    TwoGroupRow{"W5T2", 18, "D3 D4 D5 T1", "D1 D2 T2"},
    TwoGroupRow{"W5T3", 27, "D2 D4 T1 T3", "D1 D3 D5 T2"},
    TwoGroupRow{"W5T4", 38, "D2 D4 D5 T2 T4", "D1 D3 T1 T3"},
    TwoGroupRow{"W5T5", 51, "D2 D4 T1 T3 T5", "D1 D3 D5 T2 T4"},
    TwoGroupRow{"W5T6", 66, "D2 D4 D5 T2 T4 T6", "D1 D3 T1 T3 T5"},
    TwoGroupRow{"W5T7", 83, "D2 D4 T1 T3 T5 T7", "D1 D3 D5 T2 T4 T6"},
    TwoGroupRow{"W6T1", 15, "D1 D2 D3 T1", "D4 D5 D6"},
    TwoGroupRow{"W6T2", 23, "D1 D3 D5 T1", "D2 D4 D6 T2"},
    TwoGroupRow{"W6T3", 33, "D1 D3 D5 D6 T2", "D2 D4 T1 T3"},
    TwoGroupRow{"W6T4", 45, "D1 D3 D5 T1 T3", "D2 D4 D6 T2 T4"},
    TwoGroupRow{"W6T5", 59, "D1 D3 D5 D6 T2 T4", "D2 D4 T1 T3 T5"},
    TwoGroupRow{"W6T6", 75, "D1 D3 D5 T1 T3 T5", "D2 D4 D6 T2 T4 T6"},
    TwoGroupRow{"W7T1", 19, "D2 D4 D6 T1", "D1 D3 D5 D7"},
    TwoGroupRow{"W7T2", 28, "D2 D4 D6 D7 T2", "D1 D3 D5 T1"},
    TwoGroupRow{"W7T3", 39, "D2 D4 D6 T1 T3", "D1 D3 D5 D7 T2"},
    TwoGroupRow{"W7T4", 52, "D2 D4 D6 D7 T2 T4", "D1 D3 D5 T1 T3"},
    TwoGroupRow{"W7T5", 67, "D2 D4 D6 T1 T3 T5", "D1 D3 D5 D7 T2 T4"},
    TwoGroupRow{"W7T6", 84, "D2 D4 D6 D7 T2 T4 T6", "D1 D3 D5 T1 T3 T5"},
    TwoGroupRow{"W8T1", 24, "D1 D3 D5 D7 D8", "D2 D4 D6 T1"},
    TwoGroupRow{"W8T2", 34, "D1 D3 D5 D7 T1", "D2 D4 D6 D8 T2"},
    TwoGroupRow{"W8T3", 46, "D1 D3 D5 D7 D8 T2", "D2 D4 D6 T1 T3"},
    TwoGroupRow{"W8T4", 60, "D1 D3 D5 D7 T1 T3", "D2 D4 D6 D8 T2 T4"},
    TwoGroupRow{"W8T5", 76, "D1 D3 D5 D7 D8 T2 T4", "D2 D4 D6 T1 T3 T5"},
    TwoGroupRow{"W9", 20, "D1 D2 D3 D4 D5", "D6 D7 D8 D9"},
    TwoGroupRow{"W9T1", 29, "D2 D4 D6 D8 T1", "D1 D3 D5 D7 D9"},
    TwoGroupRow{"W9T2", 40, "D2 D4 D6 D8 D9 T2", "D1 D3 D5 D7 T1"},
    TwoGroupRow{"W9T3", 53, "D2 D4 D6 D8 T1 T3", "D1 D3 D5 D7 D9 T2"},
    TwoGroupRow{"W9T4", 68, "D2 D4 D6 D8 D9 T2 T4", "D1 D3 D5 D7 T1 T3"},
    TwoGroupRow{"W10", 25, "D1 D2 D3 D4 D5", "D6 D7 D8 D9 D10"},
    TwoGroupRow{"W10T1", 35, "D1 D3 D5 D7 D9 D10", "D2 D4 D6 D8 T1"},
    TwoGroupRow{"W10T2", 47, "D1 D3 D5 D7 D9 T1", "D2 D4 D6 D8 D10 T2"},
    TwoGroupRow{"W10T3", 61, "D1 D3 D5 D7 D9 D10 T2", "D2 D4 D6 D8 T1 T3"},
    TwoGroupRow{"W11", 30, "D1 D2 D3 D4 D5 D6", "D7 D8 D9 D10 D11"},
    TwoGroupRow{"W11T1", 41, "D2 D4 D6 D8 D10 T1", "D1 D3 D5 D7 D9 D11"},
    TwoGroupRow{"W11T2", 54, "D2 D4 D6 D8 D10 D11 T2", "D1 D3 D5 D7 D9 T1"},
    TwoGroupRow{"W12", 36, "D1 D2 D3 D4 D5 D6", "D7 D8 D9 D10 D11 D12"},
    TwoGroupRow{"W12T1", 48, "D1 D3 D5 D7 D9 D11 D12", "D2 D4 D6 D8 D10 T1"},
    TwoGroupRow{"W13", 42, "D1 D2 D3 D4 D5 D6 D7", "D8 D9 D10 D11 D12 D13"},
};

// Every favourite-first system with its line count, as the help text lists them.
constexpr std::array kBRightCounts = {
    ConfigCount{"T5", 19},    ConfigCount{"T6", 30},     ConfigCount{"T7", 42},    ConfigCount{"T8", 56},
    ConfigCount{"T9", 72},    ConfigCount{"T10", 90},    ConfigCount{"T11", 110},  ConfigCount{"W1T4", 14},
    ConfigCount{"W1T5", 25},  ConfigCount{"W1T6", 36},   ConfigCount{"W1T7", 49},  ConfigCount{"W1T8", 64},
    ConfigCount{"W1T9", 81},  ConfigCount{"W1T10", 100}, ConfigCount{"W2T3", 12},  ConfigCount{"W2T4", 20},
    ConfigCount{"W2T6", 43},  ConfigCount{"W2T7", 57},   ConfigCount{"W2T8", 73},  ConfigCount{"W2T9", 91},
    ConfigCount{"W3T1", 5},   ConfigCount{"W3T2", 9},    ConfigCount{"W3T3", 17},  ConfigCount{"W3T5", 37},
    ConfigCount{"W3T6", 50},  ConfigCount{"W3T7", 65},   ConfigCount{"W3T8", 82},  ConfigCount{"W4T1", 7},
    ConfigCount{"W4T2", 13},  ConfigCount{"W4T3", 22},   ConfigCount{"W4T4", 32},  ConfigCount{"W4T5", 44},
    ConfigCount{"W4T6", 58},  ConfigCount{"W4T7", 74},   ConfigCount{"W4T8", 92},  ConfigCount{"W5", 6},
    ConfigCount{"W5T1", 11},  ConfigCount{"W5T2", 18},   ConfigCount{"W5T3", 27},  ConfigCount{"W5T4", 38},
    ConfigCount{"W5T5", 51},  ConfigCount{"W5T6", 66},   ConfigCount{"W5T7", 83},  ConfigCount{"W6", 9},
    ConfigCount{"W6T1", 15},  ConfigCount{"W6T2", 23},   ConfigCount{"W6T3", 33},  ConfigCount{"W6T4", 45},
    ConfigCount{"W6T5", 59},  ConfigCount{"W6T6", 75},   ConfigCount{"W7", 12},    ConfigCount{"W7T1", 19},
    ConfigCount{"W7T2", 28},  ConfigCount{"W7T3", 39},   ConfigCount{"W7T4", 52},  ConfigCount{"W7T5", 67},
    ConfigCount{"W7T6", 84},  ConfigCount{"W8", 20},     ConfigCount{"W8T1", 24},  ConfigCount{"W8T2", 34},
    ConfigCount{"W8T3", 46},  ConfigCount{"W8T4", 60},   ConfigCount{"W8T5", 76},  ConfigCount{"W9", 20},
    ConfigCount{"W9T1", 29},  ConfigCount{"W9T2", 40},   ConfigCount{"W9T3", 53},  ConfigCount{"W9T4", 68},
    ConfigCount{"W10", 25},   ConfigCount{"W10T1", 35},  ConfigCount{"W10T2", 47}, ConfigCount{"W10T3", 61},
    ConfigCount{"W11", 30},   ConfigCount{"W11T1", 41},  ConfigCount{"W11T2", 54}, ConfigCount{"W12", 36},
    ConfigCount{"W12T1", 48}, ConfigCount{"W13", 42},
};

// The figures of every B-right system, in the order of the full list; the verifier recomputes them from
// the lines.
constexpr std::array kBRightStats = {
    StatsRow{"T5", 19, 156, 68, 243, {36, 33, 80, 81}},
    StatsRow{"T6", 30, 203, 240, 729, {144, 96, 72, 161}},
    StatsRow{"T7", 42, 337, 560, 2187, {288, 256, 144, 251}},
    StatsRow{"T8", 56, 521, 1120, 6561, {576, 512, 192, 417}},
    StatsRow{"T9", 72, 763, 2016, 19683, {960, 960, 320, 611}},
    StatsRow{"T10", 90, 1071, 3360, 59049, {1600, 1600, 400, 921}},
    StatsRow{"T11", 110, 1453, 5280, 177147, {2400, 2560, 600, 1283}},
    StatsRow{"W1T4", 14, 114, 34, 162, {24, 33, 51, 45}},
    StatsRow{"W1T5", 25, 157, 160, 486, {96, 64, 84, 98}},
    StatsRow{"W1T6", 36, 270, 400, 1458, {216, 212, 72, 206}},
    StatsRow{"W1T7", 49, 429, 840, 4374, {432, 384, 216, 286}},
    StatsRow{"W1T8", 64, 642, 1568, 13122, {768, 800, 192, 514}},
    StatsRow{"W1T9", 81, 917, 2688, 39366, {1280, 1280, 440, 686}},
    StatsRow{"W1T10", 100, 1262, 4320, 118098, {2000, 2180, 400, 1102}},
    StatsRow{"W2T3", 12, 73, 20, 108, {7, 37, 28, 31}},
    StatsRow{"W2T4", 20, 167, 103, 324, {48, 99, 68, 60}},
    StatsRow{"W2T6", 43, 349, 620, 2916, {324, 322, 126, 240}},
    StatsRow{"W2T7", 57, 535, 1204, 8748, {608, 656, 96, 436}},
    StatsRow{"W2T8", 73, 779, 2128, 26244, {1024, 1080, 288, 588}},
    StatsRow{"W2T9", 91, 1089, 3504, 78732, {1650, 1840, 240, 954}},
    StatsRow{"W3T1", 5, 18, 1, 24, {2, 14, 7, 0}},
    StatsRow{"W3T2", 9, 46, 14, 72, {9, 36, 9, 15}},
    StatsRow{"W3T3", 17, 98, 64, 216, {15, 84, 27, 53}},
    StatsRow{"W3T5", 37, 281, 450, 1944, {234, 247, 128, 159}},
    StatsRow{"W3T6", 50, 442, 912, 5832, {457, 510, 132, 305}},
    StatsRow{"W3T7", 65, 657, 1666, 17496, {800, 863, 300, 425}},
    StatsRow{"W3T8", 82, 934, 2816, 52488, {1321, 1496, 296, 719}},
    StatsRow{"W4T1", 7, 38, 3, 48, {5, 23, 16, 0}},
    StatsRow{"W4T2", 13, 72, 39, 144, {18, 65, 8, 33}},
    StatsRow{"W4T3", 22, 127, 129, 432, {87, 86, 20, 85}},
    StatsRow{"W4T4", 32, 223, 321, 1296, {175, 198, 72, 131}},
    StatsRow{"W4T5", 44, 361, 681, 3888, {363, 400, 70, 253}},
    StatsRow{"W4T6", 58, 549, 1289, 11664, {633, 712, 192, 359}},
    StatsRow{"W4T7", 74, 795, 2241, 34992, {1083, 1234, 180, 613}},
    StatsRow{"W4T8", 92, 1107, 3649, 104976, {1691, 1930, 400, 827}},
    StatsRow{"W5", 6, 23, 3, 32, {6, 18, 6, 1}},
    StatsRow{"W5T1", 11, 47, 25, 96, {18, 34, 4, 27}},
    StatsRow{"W5T2", 18, 96, 85, 288, {57, 68, 20, 54}},
    StatsRow{"W5T3", 27, 175, 225, 864, {122, 160, 56, 89}},
    StatsRow{"W5T4", 38, 292, 501, 2592, {265, 314, 80, 172}},
    StatsRow{"W5T5", 51, 455, 985, 7776, {482, 574, 180, 255}},
    StatsRow{"W5T6", 66, 672, 1765, 23328, {849, 1000, 204, 450}},
    StatsRow{"W5T7", 83, 951, 2945, 69984, {1362, 1596, 396, 625}},
    StatsRow{"W6", 9, 39, 13, 64, {12, 32, 9, 8}},
    StatsRow{"W6T1", 15, 71, 55, 192, {36, 60, 0, 45}},
    StatsRow{"W6T2", 23, 135, 155, 576, {96, 116, 30, 71}},
    StatsRow{"W6T3", 33, 233, 363, 1728, {218, 226, 48, 137}},
    StatsRow{"W6T4", 45, 373, 743, 5184, {382, 456, 112, 211}},
    StatsRow{"W6T5", 59, 563, 1375, 15552, {698, 796, 128, 375}},
    StatsRow{"W6T6", 75, 811, 2355, 46656, {1116, 1324, 270, 531}},
    StatsRow{"W7", 12, 84, 27, 128, {30, 48, 33, 0}},
    StatsRow{"W7T1", 19, 103, 105, 384, {66, 103, 0, 58}},
    StatsRow{"W7T2", 28, 184, 259, 1152, {156, 184, 36, 95}},
    StatsRow{"W7T3", 39, 303, 553, 3456, {284, 377, 80, 154}},
    StatsRow{"W7T4", 52, 468, 1059, 10368, {536, 648, 124, 271}},
    StatsRow{"W7T5", 67, 687, 1865, 31104, {882, 1099, 240, 398}},
    StatsRow{"W7T6", 84, 968, 3075, 93312, {1440, 1744, 288, 655}},
    StatsRow{"W8", 20, 144, 76, 256, {68, 60, 56, 36}},
    StatsRow{"W8T1", 24, 143, 182, 768, {140, 110, 30, 69}},
    StatsRow{"W8T2", 34, 243, 406, 2304, {232, 280, 48, 123}},
    StatsRow{"W8T3", 46, 385, 806, 6912, {450, 486, 84, 217}},
    StatsRow{"W8T4", 60, 577, 1462, 20736, {724, 884, 160, 331}},
    StatsRow{"W8T5", 76, 827, 2470, 62208, {1212, 1414, 198, 549}},
    StatsRow{"W9", 20, 110, 126, 512, {100, 100, 0, 56}},
    StatsRow{"W9T1", 29, 193, 294, 1536, {170, 244, 0, 102}},
    StatsRow{"W9T2", 40, 314, 606, 4608, {340, 404, 56, 160}},
    StatsRow{"W9T3", 53, 481, 1134, 13824, {562, 744, 108, 254}},
    StatsRow{"W9T4", 68, 702, 1966, 41472, {964, 1180, 176, 416}},
    StatsRow{"W10", 25, 151, 210, 1024, {150, 160, 0, 76}},
    StatsRow{"W10T1", 35, 253, 450, 3072, {300, 272, 48, 118}},
    StatsRow{"W10T2", 47, 397, 870, 9216, {470, 570, 70, 204}},
    StatsRow{"W10T3", 61, 591, 1550, 27648, {822, 916, 128, 336}},
    StatsRow{"W11", 30, 202, 330, 2048, {225, 240, 0, 97}},
    StatsRow{"W11T1", 41, 325, 660, 6144, {360, 495, 0, 171}},
    StatsRow{"W11T2", 54, 494, 1210, 18432, {645, 774, 80, 259}},
    StatsRow{"W12", 36, 263, 495, 4096, {315, 350, 0, 129}},
    StatsRow{"W12T1", 48, 409, 935, 12288, {567, 560, 70, 195}},
    StatsRow{"W13", 42, 336, 715, 8192, {441, 490, 0, 162}},
};

// Systems that keep every result within two misses.
constexpr std::array kNewBLeft = {
    PatternRow{"W5", 2, "D1-D5 34"},
    PatternRow{"W6", 4, "D1-D3 3434; D4-D6 4334"},
    PatternRow{"W7", 8, "D1 34343434; D2-D4 33443344; D5-D7 33334444"},
    PatternRow{"W3T4", 18,
               "D1-D3 333333333444444444; T1 111222000111222000; T2 120012201120012201; T3 "
               "120201012120201012; T4 120120120120120120"},
};

// The line count and the next two figures again sum to the expansion. Traced for W5, whose lines
// are all-3 and all-4: the 32 results are 2 exact, 10 with a single differing key (one 4 or one 3)
// and 20 with two (two 4s or two 3s). No result lies within two keys of both lines, because that
// would need at most two 4s and at least three, so the group is all zero.
constexpr std::array kNewBLeftStats = {
    StatsRow{"W5", 2, 10, 20, 32, {0, 0, 0, 0}},
    StatsRow{"W6", 4, 24, 36, 64, {24, 0, 0, 0}},
    StatsRow{"W7", 8, 48, 72, 128, {8, 48, 0, 0}},
    StatsRow{"W3T4", 18, 198, 432, 648, {54, 0, 144, 0}},
};

// These rows do not cover their whole expansion within two keys. For W8, 12 + 82 + 144 = 238 of
// 256 = 2^8, and for W13, 108 + 1224 + 3675 = 5007 of 8192 = 2^13.
constexpr std::array kNewBRightStats = {
    StatsRow{"W8", 12, 82, 144, 256, {78, 42, 12, 2}},
    StatsRow{"W7T4", 108, 1620, 6291, 10368, {270, 432, 1161, 0}},
    StatsRow{"W13", 108, 1224, 3675, 8192, {1170, 1068, 405, 96}},
};

// The named systems in index order.
constexpr std::array kNamed = {
    NamedRow{"W5-700", "W5", 7, 700, "D1 3334444; D2 3443344; D3 3344434; D4 3443443; D5 4343343"},
    NamedRow{"W2,T2-600", "W2T2", 6, 600, "D1 333444; D2 334344; T1 120012; T2 120021"},
    NamedRow{"W4,T1-800", "W4T1", 8, 800, "D1 33334444; D2 33443344; D3 34343434; D4 34434334; T1 11022011"},
    NamedRow{"W1,T3-900", "W1T3", 9, 900, "D1 333333444; T1 110022102; T2 021210102; T3 202101102"},
    NamedRow{"W6-1200", "W6", 12, 1200,
             "D1 333333444444; D2 333444333444; D3 334344334344; D4 343334344434; D5 433344334443; D6 "
             "343343434434"},
    NamedRow{"W3,T2-1200", "W3T2", 12, 1200,
             "D1 333333444444; D2 333344334444; D3 334434343344; T1 121200001212; T2 202011110202"},
    NamedRow{"T4-900", "T4", 9, 900, "T1 111000222; T2 102102102; T3 120201012; T4 102210021"},
    NamedRow{"W5,T1-1600", "W5T1", 16, 1600,
             "D1 3333333344444444; D2 3333444433334444; D3 3344334433443344; D4 3344443344333344; D5 "
             "3434343434343434; T1 1100221111220011"},
    NamedRow{"W2,T3-1600", "W2T3", 16, 1600,
             "D1 3333333344444444; D2 3333444433334444; T1 1002102210221002; T2 1021012221001021; T3 "
             "0221110211022001"},
    NamedRow{"W7-1600", "W7", 16, 1600,
             "D1 3333333344444444; D2 3333444433334444; D3 3344334433443344; D4 3344443344333344; D5 "
             "3434343434343434; D6 3434434343433434; D7 3443344343344334"},
    NamedRow{"W4,T2-2000", "W4T2", 20, 2000,
             "D1 33333333334444444444; D2 33333344443333444444; D3 33344433443344333444; D4 "
             "34433434343434334344; T1 01122002100210120012; T2 01212020012001110022"},
    NamedRow{"W1,T4-1800", "W1T4", 18, 1800,
             "D1 333333333444444444; T1 111000222111000222; T2 102102102102102102; T3 120201012120201012; T4 "
             "102210021102210021"},
    NamedRow{"W6,T1-2400", "W6T1", 24, 2400,
             "D1 333333333333444444444444; D2 333333444444333333444444; D3 334444333344333344334444; D4 "
             "343344334434334434343344; D5 344433443334334443433344; D6 343344443343443343343344; T1 "
             "110202020211020211110202"},
    NamedRow{"W3,T3-2400", "W3T3", 24, 2400,
             "D1 333333333333444444444444; D2 333333444444333333444444; D3 333444333444333444333444; T1 "
             "102102102102102102102102; T2 102210021102102021210102; T3 102021210102102210021102"},
    NamedRow{"T5-2700", "T5", 27, 2700,
             "T1 111111111000000000222222222; T2 111000222111000222111000222; T3 "
             "111222000222000111000111222; T4 111000222222111000000222111; T5 102102102102102102102102102"},
    NamedRow{"W8-3200", "W8", 32, 3200,
             "D1 33333333333333334444444444444444; D2 33333333444444443333333344444444; D3 "
             "33334444333344443333444433334444; D4 33443344334433443344334433443344; D5 "
             "34343434343434343434343434343434; D6 33444433443333443344443344333344; D7 "
             "34344343434334343434434343433434; D8 34433443433443343443344343344334"},
    NamedRow{"W5,T2-3600", "W5T2", 36, 3600,
             "D1 333333333333333333444444444444444444; D2 333333333344444444333333334444444444; D3 "
             "333334444433334444333344443333344444; D4 333334444444443333444433333333344444; D5 "
             "344443333433443344334433443333434444; T1 100220022102111102110202110022110022; T2 "
             "102020202111020211021111020202110202"},
    NamedRow{"W2,T4-3600", "W2T4", 36, 3600,
             "D1 333333333333333333444444444444444444; D2 333333333444444444333333333444444444; T1 "
             "111000222111000222111000222111000222; T2 102102102102102102102102102102102102; T3 "
             "120201012120201012120201012120201012; T4 102210021102210021102210021102210021"},
    NamedRow{"W7,T1-4800", "W7T1", 48, 4800,
             "D1 333333333333333333333333444444444444444444444444; D2 "
             "333333333333444444444444333333333333444444444444; D3 "
             "333344444444333333334444333333334444333344444444; D4 "
             "334433334444333344443344333344443344334433334444; D5 "
             "334444443333444433333344333344444433443333334444; D6 "
             "334433334444444433334433444433334433334433334444; D7 "
             "343433443344334433443434334433443434343433443344; T1 "
             "111102020202020202021111020202021111111102020202"},
    NamedRow{"W4,T3-4800", "W4T3", 48, 4800,
             "D1 333333333333333333333333444444444444444444444444; D2 "
             "333333333333444444444444333333333333444444444444; D3 "
             "333333444444333333444444333333444444333333444444; D4 "
             "333444333444333444333444333444333444333444333444; T1 "
             "102102102102102102102102102102102102102102102102; T2 "
             "102102102102021021210210210210021021102102102102; T3 "
             "102102102102210210021021021021210210102102102102"},
};

}  // namespace

// The systems whose line count and one-key figure fill the expansion, as W3 does with its two
// complementary lines.
std::span<const PatternRow> bLeftRows() {
    return kBLeft;
}
std::span<const StatsRow> bLeftStats() {
    return kBLeftStats;
}
std::span<const PatternRow> bRightPatternRows() {
    return kBRightPatterns;
}
// The line count of a group row follows from buildTwoGroupSystem. For W1T5, the pair group T1 T2
// T3 gives 3 pairs × 4 = 12 lines. The single group D1 T4 T5 gives 1 + 2 + 2 single lines, plus 2
// + 2 + 4 pair lines, for 25 in all. For W13, with doubles only, 21 + (6 + 15) = 42.
std::span<const TwoGroupRow> bRightGroupRows() {
    return kBRightGroups;
}
// Each configuration listed here has a row with the same line count in either the pattern table or
// the group table, for example T5 with 19 lines among the patterns and T6 with 30 among the
// groups.
std::span<const ConfigCount> bRightCounts() {
    return kBRightCounts;
}
// The rows follow the order of bRightCounts and repeat its line counts. Only some rows sum to
// their expansion: T5 gives 19 + 156 + 68 = 243 = 3^5, while T6 gives 30 + 203 + 240 = 473 of 729.
std::span<const StatsRow> bRightStats() {
    return kBRightStats;
}
// Traced for W6: D1-D3 share 3434 and D4-D6 share 4334, so the 4 lines are the four combinations
// of all-3 or all-4 on each half.
std::span<const PatternRow> newBLeftRows() {
    return kNewBLeft;
}
// Traced for W6: 4 + 24 + 36 = 64 = 2^6.
std::span<const StatsRow> newBLeftStats() {
    return kNewBLeftStats;
}
// Only statistics rows are kept for these configurations, and each keeps its line count as the
// first figure.
std::span<const StatsRow> newBRightStats() {
    return kNewBRightStats;
}
// A named row's position in this table is its index, which systemCodeOf splits into div 4 and mod
// 4. W8-3200, at index 15, records (3, 3), and W4,T3-4800, at index 19, records (4, 3).
std::span<const NamedRow> namedRows() {
    return kNamed;
}

}  // namespace vuna
