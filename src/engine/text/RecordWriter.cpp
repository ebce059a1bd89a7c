#include "engine/text/RecordWriter.h"

namespace vuna {

void RecordWriter::separate() {
    if (m_fieldOpen)
        m_out += ',';
    m_fieldOpen = true;
}

void RecordWriter::text(std::string_view value) {
    separate();
    m_out += '"';
    // A quote inside is doubled, the one form the reader can tell from the closing quote.
    for (const char c : value) {
        if (c == '"')
            m_out += '"';
        m_out += c;
    }
    m_out += '"';
}

void RecordWriter::number(long long value) {
    separate();
    m_out += std::to_string(value);
}

std::string RecordWriter::finish() {
    m_out += "\r\n";
    m_fieldOpen = false;
    std::string out;
    out.swap(m_out);
    return out;
}

}  // namespace vuna
