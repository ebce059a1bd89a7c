#pragma once

#include <string>
#include <vector>

#include "surface/RasterSurface.h"

namespace vuna {

// A drawing operation recorded by a RecordingSurface.
struct DrawOperation {
    enum Kind { kLine, kBox, kFillBox, kPoint, kClear } kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb colour;
};

// A surface without pixels that records what is drawn on it: for printer pages, which are too large
// to keep as a pixel buffer.
class RecordingSurface : public Surface {
public:
    RecordingSurface(int width, int height) : m_width(width), m_height(height) {}

    void line(int x1, int y1, int x2, int y2, Rgb colour) override {
        record(DrawOperation::kLine, x1, y1, x2, y2, colour);
    }
    void box(int x1, int y1, int x2, int y2, Rgb colour) override {
        record(DrawOperation::kBox, x1, y1, x2, y2, colour);
    }
    void fillBox(int x1, int y1, int x2, int y2, Rgb colour) override;
    void setPoint(int x, int y, Rgb colour) override;
    void printText(std::string_view utf8) override;
    void clear() override;
    Rgb pixel(int, int) const override { return m_background; }
    void setTextColour(Rgb colour) override { m_textColour = colour; }
    void setFontSize(double points) override { m_fontSize = points; }
    void setBold(bool bold) override { m_bold = bold; }
    void setBackground(Rgb colour) override { m_background = colour; }
    Rgb background() const override { return m_background; }
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void setVisible(bool visible) override { m_visible = visible; }
    bool visible() const override { return m_visible; }
    int textWidth(std::string_view utf8) const override;

    const std::vector<DrawOperation>& operations() const { return m_operations; }
    const std::vector<PrintedText>& texts() const { return m_texts; }

private:
    void record(DrawOperation::Kind kind, int x1, int y1, int x2, int y2, Rgb colour);

    int m_width;
    int m_height;
    Rgb m_background = colours::kWhite;
    Rgb m_textColour = colours::kBlack;
    double m_fontSize = 9;
    bool m_bold = false;
    bool m_visible = true;
    int m_textX = 0;
    int m_textY = 0;
    std::vector<DrawOperation> m_operations;
    std::vector<PrintedText> m_texts;
};

}  // namespace vuna
