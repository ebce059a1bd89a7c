#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vuna {

// Reads comma-separated fields in order. A field ends at a comma or a line end; a field that opens with
// a double quote ends at the next double quote that is not doubled ("" inside stands for one quote). The
// first bad field (end of data, a number that does not parse or does not fit) stops the reader: that read and
// every later one fail, and `fieldsRead` tells how far it got. Any bytes are safe to read.
class RecordReader {
public:
    // The reader keeps its own copy of the data, so a temporary text is safe to pass.
    explicit RecordReader(std::string_view data);

    // Reads a text field.
    bool readText(std::string& out);
    // Reads a whole number in [min, max]; a fraction is rounded half to even, an empty field is 0.
    bool readInteger(long long& out, long long min, long long max);
    // Reads a number with a fraction.
    bool readReal(double& out);

    bool readU8(std::uint8_t& out);
    bool readI16(std::int16_t& out);
    bool readI32(std::int32_t& out);

    // True while no field has failed.
    bool good() const { return m_good; }
    // The number of fields read successfully.
    std::size_t fieldsRead() const { return m_fieldsRead; }
    // True when only blanks and line ends remain.
    bool atEnd() const;

private:
    // The raw text of the next field, or nothing at the end of the data.
    std::optional<std::string> nextField(bool& quoted);
    void skipBlanks();
    void skipDelimiter();
    bool fail();

    std::string m_data;
    std::size_t m_pos = 0;
    std::size_t m_fieldsRead = 0;
    bool m_good = true;
};

// Parses a decimal number ("12", "-3", "45.3", ".5", "1E3"); nothing when the text is not one.
std::optional<double> parseDecimal(std::string_view text);

}  // namespace vuna
