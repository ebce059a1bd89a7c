#include <gtest/gtest.h>

#include "support/VunapHarness.h"

namespace vunap {
namespace {

using vuna::test::VunapHarness;

void stockOne(VunapHarness& w) {
    w.markSheet("1,1,1,1,1,1,1,1,1,1,1,1,1");
    w.window.click(ControlId::CB1_1);
}

TEST(PrintPanel, OpensOnlyWhenThereIsSomethingToPrint) {
    struct Case {
        const char* what;
        void (*prepare)(VunapHarness&);
        ControlId button;
        bool opens;
    };
    const Case cases[] = {
        {"empty list", [](VunapHarness&) {}, ControlId::CB1_2, false},
        {"a stocked line", stockOne, ControlId::CB1_2, true},
        {"marks of a stocked line", stockOne, ControlId::CB1_3, true},
        {"marks while win checking",
         [](VunapHarness& w) {
             stockOne(w);
             w.window.mouseDown(ControlId::MODD, kLeftButton, 5, 5);
         },
         ControlId::CB1_3, false},
        {"win check not made yet",
         [](VunapHarness& w) {
             stockOne(w);
             w.window.mouseDown(ControlId::MODD, kLeftButton, 5, 5);
         },
         ControlId::CB1_2, false},
        {"after a win check",
         [](VunapHarness& w) {
             stockOne(w);
             w.window.mouseDown(ControlId::MODD, kLeftButton, 5, 5);
             w.markSheet("1,1,1,1,1,1,1,1,1,1,1,1,2");
             w.window.click(ControlId::CB1_1);  // 当選判定 with every result entered
         },
         ControlId::CB1_2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VunapHarness w;
        c.prepare(w);
        w.memory.platform.resetRecords();
        w.window.click(c.button);
        EXPECT_EQ(w.memory.picture(ControlId::P3).visible(), c.opens);
        EXPECT_EQ(w.state().busy, c.opens);
        EXPECT_EQ(w.memory.platform.beeps(), c.opens ? 0 : 2);
    }
}

TEST(PrintPanel, MarkPanelStepsTheDrawNumberWithinItsLimitsAndTogglesItsMarks) {
    VunapHarness w;
    stockOne(w);
    w.window.click(ControlId::CB1_3);
    const vuna::RasterSurface& panel = w.memory.picture(ControlId::P3);
    EXPECT_EQ(panel.height(), 187);
    EXPECT_EQ(panel.textAt(13, 10)->text, "本当に印刷してもいいですか？");
    EXPECT_FALSE(w.memory.control(ControlId::PC1_0).visible()) << "a choice on the panel prints";
    EXPECT_EQ(w.memory.placed.at(ControlId::PC1_2)[1], 200);
    vuna::Settings& s = w.state().settings;
    struct Step {
        int button, x;
        int before, after;
    };
    for (const Step step : {Step{kLeftButton, 126, 1, 2},
                            {kRightButton, 143, 88, 98},
                            {kRightButton, 130, 89, 89},
                            {kLeftButton, 130, 98, 98},
                            {kLeftButton, 150, 1, 1},
                            {kRightButton, 163, 11, 1},
                            {kRightButton, 150, 10, 10},
                            {kLeftButton, 144, 5, 5}}) {
        s.printDrawNumber = static_cast<std::uint8_t>(step.before);
        w.window.mouseDown(ControlId::P3, step.button, step.x, 100);
        EXPECT_EQ(s.printDrawNumber, step.after) << step.x << " from " << step.before;
    }
    w.window.mouseDown(ControlId::P3, kLeftButton, 130, 85);
    EXPECT_EQ(s.drawNumberMarking, 1);
    EXPECT_EQ(panel.textAt(132, 83)->text, "する　");
    w.window.mouseDown(ControlId::P3, kLeftButton, 170, 140);
    EXPECT_EQ(s.consentMarking, 1);
    w.window.click(ControlId::PC1_1);  // キャンセル
    EXPECT_FALSE(panel.visible());
    EXPECT_FALSE(w.state().busy);
    EXPECT_EQ(panel.height(), 73);
}

}  // namespace
}  // namespace vunap
