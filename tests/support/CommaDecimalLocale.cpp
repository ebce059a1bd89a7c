#include "support/CommaDecimalLocale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace vuna::test {

CommaDecimalLocale::CommaDecimalLocale() {
    // Only the numeric category matters; the others are copied from the plain locale.
    m_folder.write(
        "comma.src",
        "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
        "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n");
    const std::string command = "localedef -c -i '" + m_folder.file("comma.src") + "' -f ANSI_X3.4-1968 '" +
                                m_folder.file("comma") + "' >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str());
    if (!m_folder.exists("comma"))
        return;
    ::setenv("LOCPATH", m_folder.path().c_str(), 1);
    const char* set = std::setlocale(LC_NUMERIC, "comma");
    m_active = set != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

CommaDecimalLocale::~CommaDecimalLocale() {
    std::setlocale(LC_NUMERIC, "C");
    ::unsetenv("LOCPATH");
}

}  // namespace vuna::test
