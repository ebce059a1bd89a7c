#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <array>
#include <cstdlib>
#include <vector>

#include "engine/results/PrizeTable.h"
#include "engine/results/Ranking.h"
#include "qt/QtFormBinding.h"
#include "qt/QtFormWindow.h"
#include "qt/QtVunacForm.h"
#include "support/FakePlatform.h"
#include "vunac/AnalysisContext.h"
#include "vunac/AnalysisWindow.h"
#include "vunac/MatchList.h"

namespace vunac {
namespace {

// The flows run on the sample folder's own (invented) data.
const std::string kSampleDir = VUNA_DEMO_DIR;

class QtVunacWindowTest : public ::testing::Test {
protected:
    QtVunacWindowTest()
        : window(formDescription()),
          analysis(vuna::formParts<ControlId>(window, platform)),
          history(loadHistory()) {
        vuna::connectEvents(window, analysis);
        analysis.start(kSampleDir);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    static vuna::DrawHistory loadHistory() { return vuna::DrawHistory::load(kSampleDir + "/vuna.dat"); }

    QWidget* widget(ControlId id) { return window.widget(static_cast<int>(id)); }
    vuna::Surface& picture(ControlId id) { return *window.picture(static_cast<int>(id)); }
    void pressMenu(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(widget(ControlId::P1), button, {}, QPoint(x, y));
    }
    void pressStart() { QTest::mouseClick(widget(ControlId::C1), Qt::LeftButton, {}, QPoint(10, 10)); }
    // Saves a picture of the window when VUNA_SCREENSHOT_DIR names a folder.
    void screenshot(const char* name) {
        const char* folder = std::getenv("VUNA_SCREENSHOT_DIR");
        if (folder && *folder)
            window.grab().save(QDir(folder).filePath(QString::fromUtf8(name)));
    }

    vuna::FakePlatform platform;
    vuna::QtFormWindow window;
    AnalysisWindow analysis;
    vuna::DrawHistory history;
};

TEST_F(QtVunacWindowTest, EveryControlLiesWhollyInsideTheWindow) {
    for (const ControlSpec& spec : controlLayout()) {
        EXPECT_TRUE(window.rect().contains(widget(spec.id)->geometry())) << spec.name;
    }
}

TEST_F(QtVunacWindowTest, MenuAndOverallAnalysis) {
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("vuna分析ver1.02"));
    EXPECT_TRUE(widget(ControlId::C1)->isHidden());
    EXPECT_EQ(picture(ControlId::P1).pixel(20, 20), vuna::paletteColour(10));
    screenshot("vunac-menu.png");
    pressMenu(50, 30);
    EXPECT_FALSE(widget(ControlId::C1)->isHidden());
    EXPECT_EQ(widget(ControlId::C1)->geometry(), QRect(112, 48, 81, 25));
    pressStart();
    vuna::Surface& p2 = picture(ControlId::P2);
    EXPECT_EQ(picture(ControlId::P1).pixel(100, 80), vuna::paletteColour(7));  // the count box
    EXPECT_EQ(p2.pixel(600, 21), vuna::paletteColour(15));                     // the first draw's band
    EXPECT_EQ(p2.pixel(5, 655), vuna::paletteColour(12));                      // the summary bar
    screenshot("vunac-overall.png");
    QTest::mousePress(widget(ControlId::P2), Qt::LeftButton, {}, QPoint(460, 10));
    EXPECT_EQ(analysis.matchList().page(), 2);
    pressMenu(20, 20);
    EXPECT_EQ(analysis.context().screen, ScreenState::kMenu);
}

TEST_F(QtVunacWindowTest, TeamInformation) {
    pressMenu(50, 60);
    pressMenu(80, 110);  // the second club
    pressStart();
    EXPECT_EQ(picture(ControlId::P1).pixel(100, 618), vuna::paletteColour(13));  // the club summary box
    EXPECT_GT(analysis.matchList().count(), 0);
    screenshot("vunac-team.png");
}

TEST_F(QtVunacWindowTest, Ranking) {
    pressMenu(50, 90);
    EXPECT_EQ(widget(ControlId::P1)->width(), 111);
    EXPECT_EQ(widget(ControlId::P2)->geometry(), QRect(126, 8, 750, 665));
    EXPECT_EQ(widget(ControlId::C1)->geometry().topLeft(), QPoint(23, 70));
    pressMenu(10, 100);  // the first club's colour to 11
    EXPECT_EQ(picture(ControlId::P1).pixel(8, 99), vuna::paletteColour(11));
    pressStart();
    const auto ranked = vuna::rankedColumn(vuna::computeTeamStatsTable(history), vuna::kWinRate);
    for (int i = 0; i < 28; ++i) {
        const int expected = ranked.club[i] == 0 ? 11 : 10;
        EXPECT_EQ(picture(ControlId::P2).pixel(28, 22 + 12 * i), vuna::paletteColour(expected)) << i;
    }
    screenshot("vunac-ranking.png");
    pressMenu(20, 20);
    EXPECT_EQ(widget(ControlId::P1)->width(), 201);
    EXPECT_EQ(widget(ControlId::P2)->geometry(), QRect(216, 8, 657, 665));
}

// The x of every pixel of a band that differs from the band's colour.
std::vector<int> inkedColumns(vuna::Surface& s, int x1, int x2, int y1, int y2, vuna::Rgb band) {
    std::vector<int> xs;
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; ++y) {
            if (s.pixel(x, y) != band) {
                xs.push_back(x);
                break;
            }
        }
    }
    return xs;
}

TEST_F(QtVunacWindowTest, SpacedLabelsStandOverTheirColumnsAndBoxes) {
    pressMenu(50, 90);
    pressStart();
    vuna::Surface& p2 = picture(ControlId::P2);
    std::array<int, 9> perColumn{};
    for (int x : inkedColumns(p2, 0, 749, 9, 18, vuna::paletteColour(13))) {
        const int column = (x - 27) / 80;
        ASSERT_TRUE(x >= 27 && column < 9 && x <= 80 * column + 104)
            << "header ink outside a column at x " << x;
        ++perColumn[static_cast<std::size_t>(column)];
    }
    for (int column = 0; column < 9; ++column)
        EXPECT_GT(perColumn[static_cast<std::size_t>(column)], 10) << "label of column " << column;
    screenshot("vunac-ranking-header.png");

    pressMenu(20, 20);
    pressMenu(50, 30);
    vuna::Surface& p1 = picture(ControlId::P1);
    // Between and beside the three boxes the black frame shows; each box holds ink of its letter.
    for (int x : {8, 31, 54, 78}) {
        for (int y = 194; y <= 210; ++y)
            EXPECT_EQ(p1.pixel(x, y), vuna::paletteColour(0)) << x << "," << y;
    }
    for (const auto& [left, right] : {std::pair{9, 30}, {32, 53}, {55, 77}}) {
        const vuna::Rgb fill = p1.pixel(left, 193);
        EXPECT_FALSE(inkedColumns(p1, left, right, 194, 210, fill).empty()) << left;
    }
}

TEST_F(QtVunacWindowTest, Prediction) {
    pressMenu(50, 120);
    EXPECT_TRUE(widget(ControlId::C1)->isHidden());
    pressMenu(50, 105);
    EXPECT_EQ(picture(ControlId::P1).pixel(20, 100), vuna::paletteColour(12));
    EXPECT_EQ(picture(ControlId::P2).pixel(182, 100), vuna::paletteColour(11));
    EXPECT_EQ(picture(ControlId::P2).pixel(17, 31), vuna::paletteColour(10));
    screenshot("vunac-prediction.png");
}

TEST_F(QtVunacWindowTest, Prizes) {
    pressMenu(50, 150);
    EXPECT_TRUE(widget(ControlId::C1)->isHidden());
    for (int r = 1; r <= 40; ++r) {
        const int band = vuna::prizeRow(history, r).band;
        ASSERT_EQ(picture(ControlId::P2).pixel(200, 21 + 12 * r),
                  vuna::paletteColour(vuna::prizeBandColour(band)))
            << r;
    }
    EXPECT_EQ(picture(ControlId::P2).pixel(345, 82), vuna::paletteColour(12));
    screenshot("vunac-prizes.png");
}

}  // namespace
}  // namespace vunac
