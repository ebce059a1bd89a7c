#include "qt/QtSurface.h"

#include <gtest/gtest.h>

#include <QTest>

namespace vuna {
namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

TEST(QtSurfaceTest, BoxesIncludeBothCornersAndAreClipped) {
    QtSurface surface(40, 30, colours::kWhite);
    surface.fillBox(5, 6, 9, 8, kRed);
    EXPECT_EQ(surface.pixel(5, 6), kRed);
    EXPECT_EQ(surface.pixel(9, 8), kRed);
    EXPECT_EQ(surface.pixel(10, 8), colours::kWhite);
    EXPECT_EQ(surface.pixel(9, 9), colours::kWhite);
    // Corners given the other way round and far beyond the edge: the band up to the edge is filled.
    surface.fillBox(1000, 29, 30, 20, kBlue);
    EXPECT_EQ(surface.pixel(30, 20), kBlue);
    EXPECT_EQ(surface.pixel(39, 29), kBlue);
    EXPECT_EQ(surface.pixel(29, 20), colours::kWhite);

    surface.box(2, 12, 6, 16, kRed);
    EXPECT_EQ(surface.pixel(2, 12), kRed);
    EXPECT_EQ(surface.pixel(6, 16), kRed);
    EXPECT_EQ(surface.pixel(4, 16), kRed);
    EXPECT_EQ(surface.pixel(4, 14), colours::kWhite);

    surface.line(20, 2, 26, 5, kRed);
    EXPECT_EQ(surface.pixel(20, 2), kRed);
    EXPECT_EQ(surface.pixel(26, 5), kRed);
    surface.lineBy(0, 25, 3, 0, kBlue);
    EXPECT_EQ(surface.pixel(3, 25), kBlue);
    EXPECT_EQ(surface.pixel(4, 25), colours::kWhite);
    EXPECT_EQ(surface.pixel(-1, 0), colours::kBlack);
}

TEST(QtSurfaceTest, PrintsFromTheTopLeftCornerAndMovesToTheNextLine) {
    QtSurface surface(120, 60, colours::kWhite);
    surface.setTextColour(kBlue);
    surface.setFontSize(9);
    surface.setBold(true);
    surface.printAt(30, 10, "WW");
    const int width = surface.textWidth("WW");
    EXPECT_GT(width, 8);
    auto inked = [&](int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x)
                count += surface.pixel(x, y) != colours::kWhite;
        }
        return count;
    };
    EXPECT_GT(inked(30, 10, 30 + width, 24), 10);
    EXPECT_EQ(inked(0, 0, 119, 9), 0) << "nothing above the text position";
    EXPECT_EQ(inked(0, 10, 29, 59), 0) << "nothing left of it, and setting the point left no dot";

    // The next print starts at x = 0 below the first.
    surface.printText("W");
    EXPECT_GT(inked(0, 22, 12, 40), 5);

    surface.setBackground(kRed);
    surface.clear();
    EXPECT_EQ(inked(0, 0, 119, 59), 120 * 60);
    EXPECT_EQ(surface.pixel(31, 12), kRed);
}

TEST(QtSurfaceTest, DrawingStaysOnScreenAcrossRepaints) {
    QWidget window;
    window.resize(100, 100);
    auto* surface = new QtSurface(50, 40, colours::kWhite, &window);
    surface->move(10, 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    surface->fillBox(0, 0, 9, 9, kRed);
    surface->hide();
    surface->show();
    surface->repaint();
    const QImage shown = surface->grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(255, 255, 255));
}

TEST(QtSurfaceTest, MouseButtonsAndPositionsReachTheHandlers) {
    QtSurface surface(60, 60, colours::kWhite);
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    std::vector<std::array<int, 3>> downs;
    surface.onMouseDown([&](int button, int x, int y) { downs.push_back({button, x, y}); });
    QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(7, 11));
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(7, 11));
    QTest::mousePress(&surface, Qt::RightButton, {}, QPoint(40, 3));
    QTest::mouseRelease(&surface, Qt::RightButton, {}, QPoint(40, 3));
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0], (std::array<int, 3>{1, 7, 11}));
    EXPECT_EQ(downs[1], (std::array<int, 3>{2, 40, 3}));
}

}  // namespace
}  // namespace vuna
