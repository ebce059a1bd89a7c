#pragma once

#include <QPlainTextEdit>
#include <functional>

#include "surface/TextBox.h"

namespace vuna {

// A multi-line text box. The text goes in and out with CR LF line ends and never grows beyond
// kMaxLength characters, counting each line end as two, whether set by the program or typed.
class QtTextBox : public QPlainTextEdit, public TextBox {
    Q_OBJECT

public:
    using MouseMoveHandler = std::function<void(int x, int y)>;

    explicit QtTextBox(QWidget* parent = nullptr);

    std::string text() const override;
    void setText(const std::string& utf8) override;
    void setEnabled(bool enabled) override { QPlainTextEdit::setEnabled(enabled); }
    bool enabled() const override { return isEnabled(); }
    void setVisible(bool visible) override { QPlainTextEdit::setVisible(visible); }
    bool visible() const override { return !isHidden(); }
    void onChange(std::function<void()> handler) override { m_onChange = std::move(handler); }

    // A horizontal scroll bar (and none upright) and no wrapping, for lists wider than the box.
    void setHorizontalScrolling(bool on);
    // Spaces the letters so that a blank and a digit take `pixels`, whatever the font's own widths.
    void setDigitPairWidth(int pixels);
    // Mouse moves over the box, in the box's pixels.
    void onMouseMove(MouseMoveHandler handler) { m_onMouseMove = std::move(handler); }
    // A mouse button went down on the text (button 1 left, 2 right).
    void onMouseDown(std::function<void(int button, int x, int y)> handler) {
        m_onMouseDown = std::move(handler);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void userChanged();

    std::function<void()> m_onChange;
    MouseMoveHandler m_onMouseMove;
    std::function<void(int button, int x, int y)> m_onMouseDown;
    bool m_settingText = false;
};

// The text with CR LF line ends cut to at most `limit` characters (never inside a CR LF).
QString limitedCrLfText(const QString& crLf, qsizetype limit);

}  // namespace vuna
