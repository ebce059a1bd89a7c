#include "vunac/ControlLayout.h"

#include <array>

namespace vunac {
namespace {

using vuna::Rgb;
constexpr Rgb kBlack{0, 0, 0};

// clang-format off
constexpr std::array kLayout = {
    ControlSpec{ControlId::P1, "P1", ControlKind::kPicture, 8, 8, 201, 665,   Rgb{128, 255, 255}, kBlack, kWindowFontPoints, true, "", true},
    ControlSpec{ControlId::P2, "P2", ControlKind::kPicture, 216, 8, 657, 665, Rgb{192, 255, 192}, kBlack, 8.25, true, "", true},
    ControlSpec{ControlId::C1, "C1", ControlKind::kButton, 112, 48, 81, 25,   Rgb{255, 192, 128}, kBlack, kWindowFontPoints, true, "分析開始", false},
};
// clang-format on

}  // namespace

std::span<const ControlSpec> controlLayout() {
    return kLayout;
}

const ControlSpec& controlSpec(ControlId id) {
    return vuna::findControl(controlLayout(), id);
}

}  // namespace vunac
