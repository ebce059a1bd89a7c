#include "qt/QtFormBinding.h"
#include "qt/QtFormWindow.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <tuple>
#include <vector>

#include "qt/QtVunapForm.h"
#include "support/FakePlatform.h"

namespace vunap {
namespace {

// Records every event in a line of text, so that a test compares the whole sequence at once.
class RecordingEvents : public WindowEvents {
public:
    void mouseDown(ControlId control, int button, int x, int y) override {
        log.push_back("down " + name(control) + " " + std::to_string(button) + " " + std::to_string(x) + "," +
                      std::to_string(y));
    }
    void click(ControlId control) override { log.push_back("click " + name(control)); }
    void mouseMove(ControlId control, int, int) override { log.push_back("move " + name(control)); }
    void mouseOverWindow() override { log.push_back("window"); }

    std::vector<std::string> log;

private:
    static std::string name(ControlId id) { return std::string(controlSpec(id).name); }
};

class QtFormWindowTest : public ::testing::Test {
protected:
    QtFormWindowTest() : window(formDescription()), parts(vuna::formParts<ControlId>(window, platform)) {
        vuna::connectEvents(window, events);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    vuna::FakePlatform platform;
    vuna::QtFormWindow window;
    WindowParts parts;
    RecordingEvents events;
};

TEST_F(QtFormWindowTest, EveryControlIsAtItsPlaceWithItsSizeAndLook) {
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("vunaのプログラムver1.3"));
    EXPECT_EQ(window.frame().outerHeight(), 530);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The lowest control ends at y 490 and the rightmost at x 825: the inside holds them all.
    EXPECT_GE(window.width(), 826);
    EXPECT_GE(window.height(), 491);
    for (const ControlSpec& spec : controlLayout()) {
        SCOPED_TRACE(std::string(spec.name));
        const QWidget* widget = window.widget(static_cast<int>(spec.id));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), QRect(spec.left, spec.top, spec.width, spec.height));
        EXPECT_EQ(!widget->isHidden(), spec.visible);
    }
    EXPECT_EQ(parts.pictures.size(), 10u);
    EXPECT_EQ(parts.textBoxes.size(), 3u);
    EXPECT_EQ(parts.controls.size(), 21u);
    EXPECT_EQ(parts.pictures.at(ControlId::P1)->pixel(30, 100), (vuna::Rgb{0, 0, 128}));
    EXPECT_EQ(parts.pictures.at(ControlId::P2)->pixel(0, 0), (vuna::Rgb{255, 255, 0}));
    EXPECT_EQ(parts.controls.at(ControlId::MODD)->caption(), "モード切換");
    EXPECT_EQ(parts.textBoxes.at(ControlId::T2)->text(), " \r\n");
    EXPECT_TRUE(window.textBox(static_cast<int>(ControlId::T1))->isReadOnly());
    EXPECT_FALSE(window.textBox(static_cast<int>(ControlId::T2))->isReadOnly());

    // Later controls lie in front: L2 over the foot of T2, the pop-up buttons over the panel.
    const QWidget* l2 = window.widget(static_cast<int>(ControlId::L2));
    EXPECT_EQ(window.childAt(QPoint(30, 470)), l2);
    EXPECT_EQ(window.childAt(QPoint(30, 400))->parentWidget(),
              window.widget(static_cast<int>(ControlId::T2)));
    parts.pictures.at(ControlId::P3)->setVisible(true);
    parts.controls.at(ControlId::PC1_0)->setVisible(true);
    EXPECT_EQ(window.childAt(QPoint(420, 90)), window.widget(static_cast<int>(ControlId::PC1_0)));
    EXPECT_EQ(window.childAt(QPoint(410, 55)), window.widget(static_cast<int>(ControlId::P3)));
}

TEST_F(QtFormWindowTest, ListRowsAreTwelvePixelsApartAndLinesTenPixelsWide) {
    vuna::QtTextBox* list = window.textBox(static_cast<int>(ControlId::T1));
    std::string rows;
    for (int m = 0; m < 13; ++m) {
        for (int line = 0; line < 750; ++line)
            rows += line % 3 ? " 1" : " 2";
        rows += "\r\n";
    }
    parts.textBoxes.at(ControlId::T1)->setText(rows);
    auto cursorAt = [&](int row, int line) {
        QTextCursor cursor(list->document()->findBlockByNumber(row));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2 * line);
        return list->cursorRect(cursor).topLeft();
    };
    EXPECT_EQ(cursorAt(0, 750).x() - cursorAt(0, 0).x(), 7500) << "no drift over the longest list";
    EXPECT_EQ(cursorAt(12, 0).y() - cursorAt(0, 0).y(), 12 * 12);
    // All 13 rows show at once, beside the 13 match numbers.
    EXPECT_LE(cursorAt(12, 0).y() + 12, list->viewport()->height());
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
}

TEST_F(QtFormWindowTest, PressesAndMovesReachTheWindowEvents) {
    QWidget* p1 = window.widget(static_cast<int>(ControlId::P1));
    QWidget* modd = window.widget(static_cast<int>(ControlId::MODD));
    QWidget* label = window.widget(static_cast<int>(ControlId::Label2));
    QTest::mousePress(p1, Qt::LeftButton, {}, QPoint(22, 5));
    QTest::mouseRelease(p1, Qt::LeftButton, {}, QPoint(22, 5));
    QTest::mousePress(p1, Qt::RightButton, {}, QPoint(45, 250));
    QTest::mouseRelease(p1, Qt::RightButton, {}, QPoint(45, 250));
    QTest::mouseClick(modd, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(modd, Qt::RightButton, {}, QPoint(3, 4));
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(2, 2));
    // A left press on a button released outside it is no click.
    QTest::mousePress(modd, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(modd, Qt::LeftButton, {}, QPoint(200, 10));
    QTest::mouseMove(p1, QPoint(5, 6));
    QTest::mouseMove(&window, QPoint(5, 495));
    const std::vector<std::string> expected = {
        "down P1 1 22,5",    "down P1 2 45,250",  "down MODD 1 10,10", "click MODD", "down MODD 2 3,4",
        "down Label2 1 2,2", "down MODD 1 10,10", "move P1",           "window",
    };
    EXPECT_EQ(events.log, expected);
}

// Another program's form: a picture that the program moves and resizes before the window shows.
TEST(QtFormWindowPlaceTest, APlacedPictureTakesItsNewSizeAtOnceAndKeepsItsDrawing) {
    vuna::QtFormDescription form;
    form.outerWidth = 880;
    form.outerHeight = 679;
    form.caption = "vuna分析ver1.02";
    vuna::QtControlDescription canvas;
    canvas.id = 7;
    canvas.left = 216;
    canvas.top = 8;
    canvas.width = 20;
    canvas.height = 20;
    canvas.background = vuna::Rgb{192, 255, 192};
    form.controls.push_back(canvas);
    vuna::QtFormWindow window(form);
    vuna::Surface& picture = *window.picture(7);
    picture.fillBox(0, 0, 19, 19, vuna::colours::kBlack);

    window.place(7, 100, 8, 40, 10);
    EXPECT_EQ(window.widget(7)->geometry(), QRect(100, 8, 40, 10));
    EXPECT_EQ(picture.width(), 40);
    EXPECT_EQ(picture.height(), 10);
    EXPECT_EQ(picture.pixel(19, 9), vuna::colours::kBlack);
    EXPECT_EQ(picture.pixel(20, 0), canvas.background);
    picture.fillBox(0, 0, 1000, 1000, vuna::colours::kWhite);
    EXPECT_EQ(picture.pixel(39, 9), vuna::colours::kWhite);
}

}  // namespace
}  // namespace vunap
