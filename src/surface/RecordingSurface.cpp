#include "surface/RecordingSurface.h"

#include <cmath>

namespace vuna {

void RecordingSurface::record(DrawOperation::Kind kind, int x1, int y1, int x2, int y2, Rgb colour) {
    m_operations.push_back({kind, x1, y1, x2, y2, colour});
}

void RecordingSurface::fillBox(int x1, int y1, int x2, int y2, Rgb colour) {
    record(DrawOperation::kFillBox, x1, y1, x2, y2, colour);
}

void RecordingSurface::setPoint(int x, int y, Rgb colour) {
    record(DrawOperation::kPoint, x, y, x, y, colour);
    m_textX = x;
    m_textY = y;
}

void RecordingSurface::printText(std::string_view utf8) {
    m_texts.push_back({m_textX, m_textY, std::string(utf8), m_textColour, m_fontSize, m_bold});
    m_textX = 0;
    // A page is measured in twips: 20 per point, with a little leading.
    m_textY += static_cast<int>(std::lround(m_fontSize * 20 * 1.2));
}

void RecordingSurface::clear() {
    record(DrawOperation::kClear, 0, 0, m_width, m_height, m_background);
    m_texts.clear();
    m_textX = 0;
    m_textY = 0;
}

int RecordingSurface::textWidth(std::string_view utf8) const {
    return static_cast<int>(std::lround(utf8.size() * m_fontSize * 10));
}

}  // namespace vuna
