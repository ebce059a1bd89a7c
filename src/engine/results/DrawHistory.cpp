#include "engine/results/DrawHistory.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/files/TextFile.h"
#include "engine/text/RecordReader.h"

namespace vuna {
namespace {

bool readFloat(RecordReader& in, float& out) {
    double value = 0;
    if (!in.readReal(value))
        return false;
    // A value beyond the float range does not fit its field; the caller stops reading there.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(value);
    return true;
}

template <typename T, std::size_t N>
bool readBytes(RecordReader& in, std::array<T, N>& out) {
    for (T& v : out) {
        if (!in.readU8(v))
            return false;
    }
    return true;
}

bool readRecord(RecordReader& in, DrawRecord& r) {
    for (int c = 0; c < 3; ++c) {
        if (!in.readI32(r.prize[c]) || !in.readI32(r.second[c]))
            return false;
    }
    if (!readBytes(in, r.home) || !readBytes(in, r.away) || !readBytes(in, r.result))
        return false;
    for (auto& rates : r.voteRate) {
        for (float& v : rates) {
            if (!readFloat(in, v))
                return false;
        }
    }
    for (auto& counts : r.voteCount) {
        for (std::int32_t& v : counts) {
            if (!in.readI32(v))
                return false;
        }
    }
    for (std::int16_t& v : r.homeGoals) {
        if (!in.readI16(v))
            return false;
    }
    for (std::int16_t& v : r.awayGoals) {
        if (!in.readI16(v))
            return false;
    }
    return true;
}

const DrawRecord kEmptyRecord{};

}  // namespace

DrawHistory DrawHistory::parse(std::string_view bytes) {
    DrawHistory history;
    RecordReader in(bytes);
    std::uint8_t first = 0, last = 0;
    if (!in.readU8(first))
        return history;
    history.m_first = first;
    if (!in.readU8(last))
        return history;
    history.setRange(first, last);
    // The records follow in draw order from the file's first draw: when that draw lies beyond the model,
    // none of them has a slot, and reading on would file them under the wrong numbers.
    if (first > kMaxDraw)
        return history;
    for (int d = history.m_first; d <= history.m_last; ++d) {
        if (!readRecord(in, history.m_records[static_cast<std::size_t>(d)]))
            break;
        ++history.m_wholeDraws;
    }
    return history;
}

DrawHistory DrawHistory::load(const std::string& path) {
    const auto bytes = readWholeFile(path);
    return bytes ? parse(*bytes) : DrawHistory{};
}

const DrawRecord& DrawHistory::record(int d) const {
    if (d < 0 || d > kMaxDraw)
        return kEmptyRecord;
    return m_records[static_cast<std::size_t>(d)];
}

void DrawHistory::setRange(int first, int last) {
    // The model holds draws up to 200: a file that claims more is cut there.
    m_first = std::clamp(first, 0, kMaxDraw);
    m_last = std::clamp(last, 0, kMaxDraw);
}

}  // namespace vuna
