#include <gtest/gtest.h>

#include "engine/conversion/LineCode.h"
#include "engine/forecast/SingleList.h"

namespace vuna {
namespace {

TEST(LineCode, RoundTripsThroughDigitsDecimalCodeAndListText) {
    const SingleLine line{1, 0, 2, 1, 1, 0, 0, 2, 2, 1, 0, 2, 1};
    const LineCode code = lineCodeOf(line);
    EXPECT_EQ(decimalCode(code), 11231122331231u);
    EXPECT_EQ(lineCodeOfDecimal(11231122331231u), code);
    EXPECT_EQ(singleLineOf(code), line);
    for (std::uint64_t bad : {1123112233123u, 21231122331231u, 11231122301231u})
        EXPECT_FALSE(lineCodeOfDecimal(bad));
    const SingleLine other{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    const std::vector<LineCode> codes{code, lineCodeOf(other)};
    EXPECT_EQ(listTextOf(codes), listText({line, other}));
    EXPECT_EQ(lineCodesOfText(listTextOf(codes)), codes);
    EXPECT_TRUE(lineCodesOfText("").empty());
}

TEST(LineCode, AgreementCountsEqualMatches) {
    const LineCode a = lineCodeOf({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(lineAgreement(a, a), 13);
    EXPECT_EQ(lineAgreement(a, lineCodeOf({2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0})), 11);
    EXPECT_EQ(lineAgreement(lineCodeOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                            lineCodeOf({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2})),
              0)
        << "draw (2) and away (3) differ in both bits";
}

}  // namespace
}  // namespace vuna
