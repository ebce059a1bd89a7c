#pragma once

#include <functional>
#include <string>

namespace vuna {

// A multi-line text box (CR LF line ends), read and replaced whole.
class TextBox {
public:
    static constexpr std::size_t kMaxLength = 65530;

    virtual ~TextBox() = default;
    virtual std::string text() const = 0;
    // Replaces the whole text (cut to kMaxLength characters).
    virtual void setText(const std::string& utf8) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
    // Called after every change, by the user or by setText.
    virtual void onChange(std::function<void()> handler) = 0;
};

}  // namespace vuna
