#pragma once

#include <QPainter>
#include <QRect>

#include "surface/Surface.h"

namespace vuna {

// The drawing rules shared by picture areas and printer pages: both corners of a box included, texts
// placed by their top-left corner, the text position moved to the start of the next line after each
// print. Subclasses lend the painter and learn which part changed.
class QtPainterSurface : public Surface {
public:
    explicit QtPainterSurface(double unitsPerPoint);

    void line(int x1, int y1, int x2, int y2, Rgb colour) override;
    void box(int x1, int y1, int x2, int y2, Rgb colour) override;
    void fillBox(int x1, int y1, int x2, int y2, Rgb colour) override;
    void setPoint(int x, int y, Rgb colour) override;
    void printText(std::string_view utf8) override;
    void clear() override;
    void setTextColour(Rgb colour) override { m_textColour = colour; }
    void setFontSize(double points) override { m_fontPoints = points; }
    void setBold(bool bold) override { m_bold = bold; }
    void setBackground(Rgb colour) override { m_background = colour; }
    Rgb background() const override { return m_background; }
    int textWidth(std::string_view utf8) const override;

    Rgb textColour() const { return m_textColour; }
    // Moves the text position without drawing (a new printer page starts at its corner).
    void moveTextPosition(int x, int y) {
        m_textX = x;
        m_textY = y;
    }
    double fontSize() const { return m_fontPoints; }
    bool bold() const { return m_bold; }

protected:
    // Returns a painter on the drawing, valid until finishDrawing.
    virtual QPainter& startDrawing() = 0;
    // Ends the drawing started last; `changed` is the part drawn over.
    virtual void finishDrawing(const QRect& changed) = 0;
    QFont currentFont() const;

private:
    // Fills the inclusive rectangle of the two corners.
    void fill(QPainter& painter, int x1, int y1, int x2, int y2, Rgb colour);
    QRect bounds() const { return QRect(0, 0, width(), height()); }

    double m_unitsPerPoint;
    Rgb m_background = colours::kWhite;
    Rgb m_textColour = colours::kBlack;
    double m_fontPoints = 9;
    bool m_bold = false;
    int m_textX = 0;
    int m_textY = 0;
};

// The Qt colour of an RGB value.
QColor toQColor(Rgb colour);
// The rectangle with the two corners, both included, in either order.
QRect cornerRect(int x1, int y1, int x2, int y2);

}  // namespace vuna
