#pragma once

#include <string>
#include <string_view>

namespace vuna {

// Builds one comma-separated record: texts in double quotes, numbers in plain decimal, CR LF at the end.
class RecordWriter {
public:
    // Appends a text field in double quotes, its bytes unchanged but for a quote, which is doubled.
    void text(std::string_view value);
    // Appends a whole number in decimal, "-" when negative, no blanks.
    void number(long long value);
    // Ends the record with CR LF and returns everything written so far.
    std::string finish();

private:
    void separate();

    std::string m_out;
    bool m_fieldOpen = false;
};

}  // namespace vuna
