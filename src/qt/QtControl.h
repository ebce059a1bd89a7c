#pragma once

#include <QIcon>
#include <QWidget>
#include <functional>

#include "surface/Colour.h"
#include "surface/Control.h"

namespace vuna {

// A button or a label drawn by itself, so that it looks the same on every desktop: a button shows its
// background colour in a raised frame (sunken while pressed), a label its caption on its background
// or, when transparent, on whatever lies behind it; an icon button shows only its picture.
class QtControl : public QWidget, public Control {
    Q_OBJECT

public:
    enum class Look { kButton, kLabel, kIconButton };
    using MouseDownHandler = std::function<void(int button, int x, int y)>;
    using MouseMoveHandler = std::function<void(int x, int y)>;
    using ClickHandler = std::function<void()>;

    QtControl(Look look, QWidget* parent = nullptr);

    void setCaption(const std::string& utf8) override;
    std::string caption() const override { return m_caption.toStdString(); }
    void setVisible(bool visible) override { QWidget::setVisible(visible); }
    bool visible() const override { return !isHidden(); }
    void setBackground(Rgb colour) override { setColours(colour, m_foreground); }
    Rgb background() const override { return m_background; }

    void setColours(Rgb background, Rgb foreground);
    void setTransparent(bool transparent);
    void setIcon(const QIcon& icon);
    Look look() const { return m_look; }
    Rgb backgroundColour() const { return m_background; }

    void onMouseDown(MouseDownHandler handler) { m_onMouseDown = std::move(handler); }
    void onMouseMove(MouseMoveHandler handler) { m_onMouseMove = std::move(handler); }
    // A left press released over the control.
    void onClick(ClickHandler handler) { m_onClick = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintButton(QPainter& painter);
    void paintLabel(QPainter& painter);
    void paintIcon(QPainter& painter, const QRect& area);

    Look m_look;
    QString m_caption;
    Rgb m_background = colours::kGrey;
    Rgb m_foreground = colours::kBlack;
    bool m_transparent = false;
    bool m_pressed = false;
    QIcon m_icon;
    MouseDownHandler m_onMouseDown;
    MouseMoveHandler m_onMouseMove;
    ClickHandler m_onClick;
};

}  // namespace vuna
