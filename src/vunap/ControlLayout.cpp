#include "vunap/ControlLayout.h"

#include <array>

namespace vunap {
namespace {

using vuna::Rgb;
constexpr Rgb kGrey{192, 192, 192};
constexpr Rgb kDarkBlue{0, 0, 128};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kPink{255, 192, 192};
constexpr Rgb kFileYellow{255, 255, 128};
constexpr Rgb kLilac{192, 192, 255};

constexpr auto P = ControlKind::kPicture;
constexpr auto L = ControlKind::kLabel;
constexpr auto B = ControlKind::kButton;
constexpr auto T = ControlKind::kTextBox;

// clang-format off
constexpr std::array kLayout = {
    ControlSpec{ControlId::pxx,   "pxx",   P, 23, 3, 92, 15,     kGrey, kBlack, 9, true, "", true},
    ControlSpec{ControlId::L1,    "L1",    L, 37, 21, 95, 14,    kMagenta, kDarkBlue, 9.75, true, "", true, true},
    ControlSpec{ControlId::PC1_3, "PC1(3)", B, 17, 20, 102, 15,  kGreen, kBlack, 9, true, "買い目に加える", false},
    ControlSpec{ControlId::MODD,  "MODD",  B, 194, 3, 82, 24,    kPink, kBlack, 11.25, true, "モード切換", true},
    ControlSpec{ControlId::CB1_1, "CB1(1)", B, 281, 3, 74, 24,   Rgb{255, 128, 128}, kBlack, 11.25, true, "ストック", true},
    ControlSpec{ControlId::FSL_0, "FSL(0)", B, 362, 3, 52, 24,   kFileYellow, kBlack, 11.25, true, "開く", true},
    ControlSpec{ControlId::FSL_1, "FSL(1)", B, 419, 3, 52, 24,   kFileYellow, kBlack, 11.25, true, "保存", true},
    ControlSpec{ControlId::CB1_0, "CB1(0)", B, 478, 3, 70, 24,   Rgb{255, 192, 128}, kBlack, 11.25, true, "クリア", true},
    ControlSpec{ControlId::CB1_2, "CB1(2)", B, 555, 3, 70, 24,   Rgb{255, 192, 255}, kBlack, 11.25, true, "印刷", true},
    ControlSpec{ControlId::CB1_3, "CB1(3)", B, 632, 3, 98, 24,   kLilac, kBlack, 11.25, true, "マーク印刷", true},
    ControlSpec{ControlId::CB1_4, "CB1(4)", B, 736, 3, 20, 24,   kLilac, kBlack, 11.25, true, "■", true},
    ControlSpec{ControlId::CB1_6, "CB1(6)", B, 762, 3, 50, 24,   kLilac, kBlack, 11.25, true, "分析", true},
    ControlSpec{ControlId::OLE1,  "OLE1",  ControlKind::kIconButton, 819, 2, 13, 24, kWhite, kBlack, 9, false, "", true},
    ControlSpec{ControlId::pi1,   "pi1",   P, 15, 36, 105, 264,  kDarkBlue, kWhite, 9, true, "", true},
    ControlSpec{ControlId::P5,    "P5",    P, 121, -2, 62, 39,   kDarkBlue, kBlack, 8.25, true, "", true},
    ControlSpec{ControlId::P1,    "P1",    P, 121, 36, 62, 264,  kDarkBlue, kBlack, 9, true, "", true},
    ControlSpec{ControlId::pt,    "pt",    P, 192, 29, 607, 10,  kGrey, kBlack, 8.25, false, "", true},
    ControlSpec{ControlId::T1,    "T1",    T, 191, 39, 608, 179, kWhite, kBlack, 9, false, "", true},
    ControlSpec{ControlId::p4,    "p4",    P, 798, 39, 27, 160,  kYellow, kBlack, 8.25, false, "", true},
    ControlSpec{ControlId::CB1_5, "CB1(5)", B, 801, 201, 22, 22, kLilac, kBlack, 11.25, true, "", true},
    ControlSpec{ControlId::Label1, "Label1", L, 290, 218, 20, 12, kMagenta, kWhite, 9, false, "▲", true},
    ControlSpec{ControlId::Label2, "Label2", L, 390, 218, 20, 12, kMagenta, kYellow, 9, false, "▲", true},
    ControlSpec{ControlId::Label3, "Label3", L, 490, 218, 20, 12, kMagenta, kWhite, 9, false, "▲", true},
    ControlSpec{ControlId::Label4_0, "Label4(0)", L, 590, 218, 20, 12, kMagenta, kYellow, 9, false, "▲", true},
    ControlSpec{ControlId::Label4_1, "Label4(1)", L, 690, 218, 20, 12, kMagenta, kWhite, 9, false, "▲", true},
    ControlSpec{ControlId::P2,    "P2",    P, 191, 226, 634, 66, kYellow, kBlack, 9, true, "", true},
    ControlSpec{ControlId::pi2,   "pi2",   P, 121, 299, 704, 191, kDarkBlue, kBlack, 9, false, "", true},
    ControlSpec{ControlId::T2,    "T2",    T, 15, 299, 105, 191, kWhite, kBlack, 9, false, " \r\n", true},
    ControlSpec{ControlId::L2,    "L2",    P, 16, 458, 104, 32,  kDarkBlue, Rgb{255, 255, 128}, 9, true, "", true},
    ControlSpec{ControlId::T3,    "T3",    T, 0, 0, 0, 0,        kWhite, kBlack, 9, false, "", false},
    ControlSpec{ControlId::P3,    "P3",    P, 406, 50, 200, 73,  kGrey, kBlack, 9, true, "", false},
    ControlSpec{ControlId::PC1_0, "PC1(0)", B, 418, 82, 80, 30,  kPink, kBlack, 12, true, "OK", false},
    ControlSpec{ControlId::PC1_1, "PC1(1)", B, 508, 82, 80, 30,  kPink, kBlack, 9.75, true, "キャンセル", false},
    ControlSpec{ControlId::PC1_2, "PC1(2)", B, 418, 122, 110, 26, kGreen, kBlack, 9, true, "プリンターの設定", false},
};
// clang-format on

}  // namespace

std::span<const ControlSpec> controlLayout() {
    return kLayout;
}

const ControlSpec& controlSpec(ControlId id) {
    return vuna::findControl(controlLayout(), id);
}

int commandButtonIndex(ControlId id) {
    switch (id) {
        case ControlId::CB1_0:
            return 0;
        case ControlId::CB1_1:
            return 1;
        case ControlId::CB1_2:
            return 2;
        case ControlId::CB1_3:
            return 3;
        case ControlId::CB1_4:
            return 4;
        case ControlId::CB1_5:
            return 5;
        case ControlId::CB1_6:
            return 6;
        default:
            return -1;
    }
}

}  // namespace vunap
