#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vuna {

// The program's settings, one record of 17 fields in "設定.ini".
struct Settings {
    std::string keptText;            // read at start and written back unchanged
    std::int16_t markFromRight = 0;  // mark-printing offsets
    std::int16_t markFromTop = 0;
    std::int16_t markPitchX = 0;
    std::int16_t markPitchY = 0;
    std::uint8_t dupLowerBound = 0;   // DupLowerBound
    std::uint8_t hLevel = 0;          // HLevel, the working value
    std::uint8_t favouriteLevel = 0;  // FavouriteLevel, the working value
    std::uint8_t fixedMode = 0;       // FixedMode, the working value (1 fixed, 0 random)
    std::uint8_t rememberSettings = 0;
    std::uint8_t startHLevel = 0;
    std::uint8_t startFavouriteLevel = 0;
    std::uint8_t startFixedMode = 0;
    std::uint8_t printDrawNumber = 1;
    std::uint8_t drawNumberMarking = 0;
    std::uint8_t consentMarking = 0;
    std::int32_t searchDepth = 0;

    bool operator==(const Settings&) const = default;
};

constexpr const char* kSettingsFileName = "設定.ini";
constexpr int kSettingsFieldCount = 17;

// Reads the settings from the file's text (UTF-8): fields in order until the first bad one; the fields
// not reached keep the values `settings` already holds. Returns the number of fields read.
int readSettingsRecord(std::string_view text, Settings& settings);

// Returns the settings record as text (UTF-8), CR LF at the end.
std::string settingsRecord(const Settings& settings);

// Reads the settings file; a missing or damaged file keeps what was read. Returns the fields read.
int loadSettingsFile(const std::string& path, Settings& settings);

// Writes the settings file whole (temporary file, then rename); false when it cannot be written.
bool saveSettingsFile(const std::string& path, const Settings& settings);

}  // namespace vuna
