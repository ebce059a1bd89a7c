#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "qt/QtPainterSurface.h"

namespace vuna {

// A picture area of a window: the drawing lives in an image, so it stays between repaints and can be
// read back pixel by pixel.
class QtSurface : public QWidget, public QtPainterSurface {
    Q_OBJECT

public:
    // Called with the button (1 left, 2 right) and the position in pixels.
    using MouseDownHandler = std::function<void(int button, int x, int y)>;
    using MouseMoveHandler = std::function<void(int x, int y)>;

    QtSurface(int width, int height, Rgb background, QWidget* parent = nullptr);

    Rgb pixel(int x, int y) const override;
    int width() const override { return m_image.width(); }
    int height() const override { return m_image.height(); }
    void setVisible(bool visible) override { QWidget::setVisible(visible); }
    bool visible() const override { return !isHidden(); }

    void onMouseDown(MouseDownHandler handler) { m_onMouseDown = std::move(handler); }
    void onMouseMove(MouseMoveHandler handler) { m_onMouseMove = std::move(handler); }
    const QImage& image() const { return m_image; }
    // Gives the drawing the widget's size at once, also while hidden (when Qt would wait for the next
    // show): what was drawn stays, a new part shows the background.
    void fitImageToSize();

protected:
    QPainter& startDrawing() override;
    void finishDrawing(const QRect& changed) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage m_image;
    std::optional<QPainter> m_painter;
    MouseDownHandler m_onMouseDown;
    MouseMoveHandler m_onMouseMove;
};

// The button number of a Qt mouse button: 1 left, 2 right, 4 middle, 0 for any other.
int buttonNumber(Qt::MouseButton button);

}  // namespace vuna
