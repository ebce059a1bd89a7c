/*
 * Converts between CP932 bytes and UTF-8 through iconv, and counts or cuts UTF-8 text by
 * character. Each conversion function keeps its own thread_local Converter, so a thread opens one
 * descriptor per direction on its first call. When convert stops at a bad sequence, the caller
 * appends a replacement, skips ahead and calls convert again on the rest.
 */
#include "engine/text/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace vuna {
namespace {

// One iconv descriptor per direction and thread; opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("CP932 conversion is not available");
        }
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns false at an invalid or incomplete sequence, leaving `in` on it.
    bool convert(std::string_view& in, std::string& out) {
        // Resets the shift state, so nothing left over from an earlier call or an interrupted
        // sequence carries into this one.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[4096];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());
            std::size_t srcLeft = in.size();
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            in.remove_prefix(in.size() - srcLeft);
            // E2BIG only means the 4096-byte buffer filled up, so the loop runs again; any other
            // error leaves `in` at the bad bytes.
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                return false;
            }
        }
        return true;
    }

private:
    iconv_t m_cd;
};

std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // A continuation byte or an invalid lead counts as one byte, so the caller always moves
    // forward.
    return 1;
}

}  // namespace

std::string cp932ToUtf8(std::string_view bytes) {
    thread_local Converter converter("UTF-8", "CP932");
    std::string out;
    // The reserve is only a size hint; the string still grows as needed.
    out.reserve(bytes.size() * 3 / 2);
    while (!converter.convert(bytes, out)) {
        // Appends the UTF-8 replacement character U+FFFD and skips one byte before converting the
        // rest.
        out += "\xEF\xBF\xBD";
        bytes.remove_prefix(1);
    }
    return out;
}

std::string utf8ToCp932(std::string_view utf8) {
    thread_local Converter converter("CP932", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    while (!converter.convert(utf8, out)) {
        out += '?';
        // Skips the whole sequence named by the lead byte; std::min keeps a truncated final
        // sequence from running past the end.
        utf8.remove_prefix(std::min(utf8.size(), utf8SequenceLength(static_cast<unsigned char>(utf8[0]))));
    }
    return out;
}

std::size_t utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        // Counts every byte that is not a continuation byte (10xxxxxx), that is, each lead byte.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::string utf8Left(std::string_view utf8, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t taken = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            // Stops at the lead byte of the character after the first `count`, so with "aé" and a
            // count of 1 the cut is after byte 1; a count beyond the length returns the whole
            // text.
            if (taken == count)
                break;
            ++taken;
        }
    }
    return std::string(utf8.substr(0, i));
}

}  // namespace vuna
