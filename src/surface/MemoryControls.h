#pragma once

#include <functional>
#include <string>

#include "surface/Control.h"
#include "surface/TextBox.h"

namespace vuna {

// An in-memory text box.
class MemoryTextBox : public TextBox {
public:
    std::string text() const override { return m_text; }
    void setText(const std::string& utf8) override;
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool enabled() const override { return m_enabled; }
    void setVisible(bool visible) override { m_visible = visible; }
    bool visible() const override { return m_visible; }
    void onChange(std::function<void()> handler) override { m_onChange = std::move(handler); }

private:
    std::string m_text;
    bool m_enabled = true;
    bool m_visible = true;
    std::function<void()> m_onChange;
};

// An in-memory button or label.
class MemoryControl : public Control {
public:
    explicit MemoryControl(std::string caption = {}) : m_caption(std::move(caption)) {}
    void setCaption(const std::string& utf8) override { m_caption = utf8; }
    std::string caption() const override { return m_caption; }
    void setVisible(bool visible) override { m_visible = visible; }
    bool visible() const override { return m_visible; }
    void setBackground(Rgb colour) override { m_background = colour; }
    Rgb background() const override { return m_background; }

private:
    std::string m_caption;
    bool m_visible = true;
    Rgb m_background = colours::kWhite;
};

// An in-memory window frame.
class MemoryWindowFrame : public WindowFrame {
public:
    void setOuterSize(int width, int height) override {
        m_width = width;
        m_height = height;
    }
    int outerHeight() const override { return m_height; }
    int outerWidth() const { return m_width; }
    void setBackground(Rgb colour) override { m_background = colour; }
    Rgb background() const override { return m_background; }

private:
    Rgb m_background = colours::kWhite;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace vuna
