#pragma once

#include <span>
#include <string_view>

#include "surface/Colour.h"

namespace vunac {

enum class ControlKind { kPicture, kButton };

// Every control of the analysis window, by the name it has always had.
enum class ControlId { P1, P2, C1 };

// A control's place, size and look; the order of the table is the order from back to front.
struct ControlSpec {
    ControlId id;
    std::string_view name;
    ControlKind kind;
    int left, top, width, height;
    vuna::Rgb background;
    vuna::Rgb foreground;
    double fontPoints;
    bool bold;
    std::string_view caption;
    bool visible;
};

constexpr int kWindowLeft = 4;
constexpr int kWindowTop = 23;
constexpr int kWindowWidth = 880;
constexpr int kWindowHeight = 679;
constexpr double kWindowFontPoints = 11.25;
constexpr std::string_view kWindowCaption = "vuna分析ver1.02";
constexpr std::string_view kFontName = "ＭＳ Ｐゴシック";
// The widest the canvas becomes (on the ranking screen); a backend may size its picture buffer to it.
constexpr int kCanvasMaxWidth = 750;

// Returns the controls of the analysis window.
std::span<const ControlSpec> controlLayout();
// Returns one control's entry.
const ControlSpec& controlSpec(ControlId id);

}  // namespace vunac
