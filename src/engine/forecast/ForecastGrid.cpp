#include "engine/forecast/ForecastGrid.h"

namespace vuna {

int ForecastGrid::markCount(int match) const {
    return m_cells[match][0] + m_cells[match][1] + m_cells[match][2];
}

void ForecastGrid::setColumn(int column, bool on) {
    for (int m = 0; m < kMatchCount; ++m)
        set(m, column, on);
}

void ForecastGrid::clearMatch(int match) {
    m_cells[match] = {};
}

void ForecastGrid::clear() {
    m_cells = {};
}

}  // namespace vuna
