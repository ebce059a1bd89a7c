#include <gtest/gtest.h>

#include "engine/text/NumberForm.h"

namespace vuna {
namespace {

TEST(NumberForm, NumbersCarryALeadingBlankOrMinusAndATrailingBlank) {
    EXPECT_EQ(numberPrintForm(0), " 0 ");
    EXPECT_EQ(numberPrintForm(16), " 16 ");
    EXPECT_EQ(numberPrintForm(-5), "-5 ");
}

}  // namespace
}  // namespace vuna
