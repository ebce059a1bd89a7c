#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/UniformSource.h"
#include "engine/dispatch/ConversionRequest.h"
#include "support/FixedClock.h"
#include "support/SheetNotation.h"

namespace vuna {
namespace {

using test::sheetOf;

constexpr const char* kW3 = "10,02,12,1,1,1,1,1,1,1,1,1,1";
constexpr const char* kW9 = "10,10,10,10,10,10,10,10,10,1,1,1,1";
constexpr const char* kUnmarked = "10,02,12,1,1,1,1,1,1,1,1,1,";
constexpr const char* kSingles = "1,1,1,1,1,1,1,1,1,1,1,1,1";
constexpr const char* kT9W1 = "102,102,102,102,102,102,102,102,102,10,1,1,1";  // 2W + 3T = 29

ConversionOutcome run(ConversionMethod method, const char* groups, int hLevel = 1) {
    ConversionRequest request;
    request.method = method;
    request.sheet = sheetOf(groups);
    request.params.hLevel = hLevel;
    StandardUniformSource uniform(7);
    FixedClock clock;
    RunControl control;
    return runConversion(request, uniform, clock, control);
}

TEST(ConversionRequest, RefusalsSayWhyAndWhetherTheListIsEmptiedAllTheSame) {
    struct Case {
        ConversionMethod method;
        const char* sheet;
        int hLevel;
        RefusalKind kind;
        bool listEmptied;
    };
    const Case cases[] = {
        {ConversionMethod::kH, kUnmarked, 1, RefusalKind::kGridNotReady, false},
        {ConversionMethod::kA2, kSingles, 1, RefusalKind::kGridNotReady, false},
        {ConversionMethod::kEvaluate, kT9W1, 1, RefusalKind::kTooLarge, false},
        {ConversionMethod::kA3, "102,102,102,102,102,102,102,102,10,10,1,1,1", 9, RefusalKind::kTooLarge,
         false},
        {ConversionMethod::kBLeft, kW9, 1, RefusalKind::kNoSystem, false},
        {ConversionMethod::kNewBLeft, kUnmarked, 1, RefusalKind::kGridNotReady, false},
        {ConversionMethod::kNamed, kW3, 1, RefusalKind::kNoSystem, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const ConversionOutcome outcome = run(c.method, c.sheet, c.hLevel);
        EXPECT_EQ(outcome.status, ConversionStatus::kRefused);
        EXPECT_EQ(outcome.refusal.kind, c.kind);
        EXPECT_FALSE(outcome.refusal.reason.empty());
        EXPECT_EQ(outcome.newList.has_value(), c.listEmptied);
        if (c.listEmptied) {
            EXPECT_TRUE(outcome.newList->empty());
        }
    }
}

TEST(ConversionRequest, EachFamilyOfMethodsGivesItsListCodeAndPages) {
    const ConversionOutcome b = run(ConversionMethod::kBLeft, kW3);
    ASSERT_EQ(b.status, ConversionStatus::kFinished);
    ASSERT_EQ(b.newList->size(), 2u);
    EXPECT_EQ(b.systemCode, (SystemCode{2, 0}));
    EXPECT_EQ(b.stats.ke6, 6);
    EXPECT_EQ(b.stats.endTime, -1);

    const ConversionOutcome h = run(ConversionMethod::kH, kW3, 2);
    ASSERT_EQ(h.status, ConversionStatus::kFinished);
    EXPECT_EQ(h.newList->size(), 1u);
    EXPECT_EQ(h.systemCode, (SystemCode{0, 0}));
    EXPECT_EQ(h.pageCount, 1);
    EXPECT_EQ(h.stats.kkk, 8);

    ConversionRequest evaluation;
    evaluation.method = ConversionMethod::kEvaluate;
    evaluation.sheet = sheetOf(kW3);
    evaluation.list = {lineCodeOf(SingleLine{1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})};
    StandardUniformSource uniform(1);
    FixedClock clock;
    RunControl control;
    const ConversionOutcome e = runConversion(evaluation, uniform, clock, control);
    EXPECT_EQ(e.status, ConversionStatus::kFinished);
    EXPECT_FALSE(e.newList.has_value()) << "an evaluation never replaces the list";
    EXPECT_EQ(e.stats.ke5, 1);
}

TEST(ConversionRequest, AListOfMoreThan1500LinesIsReportedButNotGiven) {
    const ConversionOutcome outcome = run(ConversionMethod::kH, "10,10,10,10,10,10,10,10,10,10,10,10,10", 16);
    EXPECT_EQ(outcome.status, ConversionStatus::kTooManyLines);
    EXPECT_GT(outcome.stats.ke5, 1500);
    EXPECT_FALSE(outcome.newList.has_value());
}

TEST(ConversionRequest, AvailabilityFollowsTheStoredSystemsAndTheSearchRange) {
    struct Case {
        const char* sheet;
        int hLevel;
        MethodAvailability expected;  // bLeft, bRight, newBLeft, newBRight, search
    };
    const Case cases[] = {
        {"10,10,102,102,102,102,102,1,1,1,1,1,1", 1, {false, false, false, false, true}},  // W2T5
        {"10,10,10,1,1,1,1,1,1,1,1,1,1", 1, {true, false, false, false, true}},            // W3
        {"10,10,10,10,10,1,1,1,1,1,1,1,1", 1, {true, true, true, false, true}},            // W5
        {"10,10,10,10,10,10,10,10,10,10,10,10,10", 16, {false, true, false, true, true}},  // W13, S 26
        {"10,10,10,10,10,10,10,10,10,10,10,10,10", 17, {false, true, false, true, false}},
        {"102,102,102,102,102,102,102,102,10,10,1,1,1", 8, {false, true, false, false, true}},  // W2T8, S 28
        {"102,102,102,102,102,102,102,102,10,10,1,1,1", 9, {false, true, false, false, false}},
        {"102,102,102,102,102,102,102,102,102,1,1,1,10", 18, {false, true, false, false, false}},  // S 29
        {"1,1,1,1,1,1,1,1,1,1,1,1,1", 1, {}},
        {"10,10,10,1,1,1,1,1,1,1,1,1,", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + " level " + std::to_string(c.hLevel));
        EXPECT_EQ(methodAvailability(sheetOf(c.sheet).grid, c.hLevel), c.expected);
    }
}

}  // namespace
}  // namespace vuna
