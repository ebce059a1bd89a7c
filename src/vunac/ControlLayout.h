#pragma once

#include <span>
#include <string_view>

#include "surface/Form.h"

namespace vunac {

// Every control of the analysis window, by the name it has always had.
enum class ControlId { P1, P2, C1 };

using ControlKind = vuna::ControlKind;
using ControlSpec = vuna::ControlSpec<ControlId>;

constexpr int kWindowLeft = 4;
constexpr int kWindowTop = 23;
constexpr int kWindowWidth = 880;
constexpr int kWindowHeight = 679;
constexpr double kWindowFontPoints = 11.25;
constexpr std::string_view kWindowCaption = "vuna分析ver1.02";
// The widest the canvas becomes (on the ranking screen); a backend may size its picture buffer to it.
constexpr int kCanvasMaxWidth = 750;

// Returns the controls of the analysis window.
std::span<const ControlSpec> controlLayout();
// Returns one control's entry.
const ControlSpec& controlSpec(ControlId id);

}  // namespace vunac
