#pragma once

#include <string>

#include "support/TempFolder.h"

namespace vuna::test {

// Switches the process's numeric locale to one that writes and reads decimals with a comma, as many
// desktops do and as a toolkit may adopt from the environment at start; back to "C" at the end. The
// locale is built in a temporary folder, so the test needs no locale installed on the machine.
class CommaDecimalLocale {
public:
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    // True when the comma locale is in force (the machine could build it).
    bool active() const { return m_active; }

private:
    TempFolder m_folder;
    bool m_active = false;
};

}  // namespace vuna::test
