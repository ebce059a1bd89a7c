#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vuna {

// Returns the UTF-8 form of CP932 bytes; a byte that starts no valid character becomes U+FFFD.
std::string cp932ToUtf8(std::string_view bytes);

// Returns the CP932 bytes of a UTF-8 text; a character CP932 cannot hold becomes "?".
std::string utf8ToCp932(std::string_view utf8);

// Returns the number of characters (code points) of a UTF-8 text.
std::size_t utf8Length(std::string_view utf8);

// Returns the first `count` characters of a UTF-8 text (all of it when shorter).
std::string utf8Left(std::string_view utf8, std::size_t count);

}  // namespace vuna
