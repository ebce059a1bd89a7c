#pragma once

#include <string>
#include <vector>

#include "surface/Surface.h"

namespace vuna {

// A text printed on a RasterSurface, with its place and look.
struct PrintedText {
    int x = 0;
    int y = 0;
    std::string text;
    Rgb colour;
    double fontSize = 0;
    bool bold = false;
};

// An in-memory surface: a pixel buffer for lines, boxes and points, and the texts printed on it. A text
// counts as erased when a fill or a clear covers its top-left corner.
class RasterSurface : public Surface {
public:
    RasterSurface(int width, int height, Rgb background = colours::kWhite);

    void line(int x1, int y1, int x2, int y2, Rgb colour) override;
    void box(int x1, int y1, int x2, int y2, Rgb colour) override;
    void fillBox(int x1, int y1, int x2, int y2, Rgb colour) override;
    void setPoint(int x, int y, Rgb colour) override;
    void printText(std::string_view utf8) override;
    void clear() override;
    Rgb pixel(int x, int y) const override;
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

    // Gives the surface a new size; what was drawn stays where both sizes overlap, the rest is background.
    void resize(int width, int height);

    // The texts still shown, in the order printed.
    const std::vector<PrintedText>& texts() const { return m_texts; }
    // The last text shown with its corner at (x, y), or nullptr.
    const PrintedText* textAt(int x, int y) const;
    // Every shown text joined by "|", in the order printed.
    std::string allText() const;
    Rgb textColour() const { return m_textColour; }
    double fontSize() const { return m_fontSize; }
    bool bold() const { return m_bold; }

private:
    void plot(int x, int y, Rgb colour);
    int lineHeight() const;

    int m_width;
    int m_height;
    Rgb m_background;
    std::vector<Rgb> m_pixels;
    std::vector<PrintedText> m_texts;
    Rgb m_textColour = colours::kBlack;
    double m_fontSize = 9;
    bool m_bold = false;
    bool m_visible = true;
    int m_textX = 0;
    int m_textY = 0;
};

}  // namespace vuna
