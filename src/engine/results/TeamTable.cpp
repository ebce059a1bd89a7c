#include "engine/results/TeamTable.h"

#include <array>

namespace vuna {
namespace {

constexpr std::array<std::string_view, TeamTable::kClubCount> kNames = {
    "柏",     "浦和",   "市原",   "鹿島",   "札幌",   "広島",   "神戸", "福岡",   "清水", "磐田",
    "東京Ｖ", "Ｆ東京", "Ｇ大阪", "Ｃ大阪", "名古屋", "横浜Ｍ", "山形", "甲府",   "川崎", "大分",
    "新潟",   "大宮",   "湘南",   "仙台",   "京都",   "水戸",   "鳥栖", "横浜Ｃ",
};

// Three characters each, padded with half-width blanks, as the club grids show them.
constexpr std::array<std::string_view, TeamTable::kClubCount> kMenuForms = {
    " 柏 ",   "浦和 ",  "市原 ",  "鹿島 ",  "札幌 ",  "広島 ",  "神戸 ", "福岡 ",  "清水 ", "磐田 ",
    "東京Ｖ", "Ｆ東京", "Ｇ大阪", "Ｃ大阪", "名古屋", "横浜Ｍ", "山形 ", "甲府 ",  "川崎 ", "大分 ",
    "新潟 ",  "大宮 ",  "湘南 ",  "仙台 ",  "京都 ",  "水戸 ",  "鳥栖 ", "横浜Ｃ",
};

}  // namespace

std::string_view TeamTable::name(int code) {
    return isClub(code) ? kNames[code - 1] : std::string_view{};
}

std::string_view TeamTable::menuForm(int index) {
    return index >= 0 && index < kClubCount ? kMenuForms[index] : std::string_view{};
}

}  // namespace vuna
