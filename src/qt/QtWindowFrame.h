#pragma once

#include <QSize>
#include <QWidget>

#include "surface/Control.h"

namespace vuna {

// A top-level window sized by its outer size, frame and caption included, as the layouts give it. The
// inside is the outer size less a fixed frame allowance, so the layout does not depend on how thick
// the desktop draws its frames; the user cannot resize it.
class QtWindowFrame : public WindowFrame {
public:
    // Width and height the frame and the caption bar take from the outer size.
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 34;

    explicit QtWindowFrame(QWidget& window) : m_window(window) {}

    void setOuterSize(int width, int height) override;
    int outerHeight() const override { return m_outer.height(); }
    int outerWidth() const { return m_outer.width(); }
    void setBackground(Rgb colour) override;
    Rgb background() const override;
    // The inside size an outer size leaves.
    static QSize insideSize(int outerWidth, int outerHeight);

private:
    QWidget& m_window;
    QSize m_outer;
};

}  // namespace vuna
