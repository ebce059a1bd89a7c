#pragma once

#include <span>
#include <string_view>

#include "surface/Form.h"

namespace vunap {

// Every control of the main window, by the name it has always had.
enum class ControlId {
    pxx,
    L1,
    PC1_3,
    MODD,
    CB1_1,
    FSL_0,
    FSL_1,
    CB1_0,
    CB1_2,
    CB1_3,
    CB1_4,
    CB1_6,
    OLE1,
    pi1,
    P5,
    P1,
    pt,
    T1,
    p4,
    CB1_5,
    Label1,
    Label2,
    Label3,
    Label4_0,
    Label4_1,
    P2,
    pi2,
    T2,
    L2,
    T3,
    P3,
    PC1_0,
    PC1_1,
    PC1_2,
};

using ControlKind = vuna::ControlKind;
using ControlSpec = vuna::ControlSpec<ControlId>;

constexpr int kWindowWidth = 847;
constexpr int kWindowHeight = 530;
constexpr int kDuplicateViewHeight = 726;
constexpr std::string_view kWindowCaption = "vunaのプログラムver1.3";

// Returns the controls of the main window.
std::span<const ControlSpec> controlLayout();
// Returns one control's entry.
const ControlSpec& controlSpec(ControlId id);

// The index of a command button CB1(i) for its control, -1 for any other control.
int commandButtonIndex(ControlId id);

}  // namespace vunap
