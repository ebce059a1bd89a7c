#include "engine/files/Settings.h"

#include "engine/files/TextFile.h"
#include "engine/text/Cp932.h"
#include "engine/text/RecordReader.h"
#include "engine/text/RecordWriter.h"

namespace vuna {

int readSettingsRecord(std::string_view text, Settings& s) {
    RecordReader in(text);
    in.readText(s.keptText) && in.readI16(s.markFromRight) && in.readI16(s.markFromTop) &&
        in.readI16(s.markPitchX) && in.readI16(s.markPitchY) && in.readU8(s.dupLowerBound) &&
        in.readU8(s.hLevel) && in.readU8(s.favouriteLevel) && in.readU8(s.fixedMode) &&
        in.readU8(s.rememberSettings) && in.readU8(s.startHLevel) && in.readU8(s.startFavouriteLevel) &&
        in.readU8(s.startFixedMode) && in.readU8(s.printDrawNumber) && in.readU8(s.drawNumberMarking) &&
        in.readU8(s.consentMarking) && in.readI32(s.searchDepth);
    return static_cast<int>(in.fieldsRead());
}

std::string settingsRecord(const Settings& s) {
    RecordWriter out;
    out.text(s.keptText);
    for (const long long v : {static_cast<long long>(s.markFromRight), static_cast<long long>(s.markFromTop),
                              static_cast<long long>(s.markPitchX), static_cast<long long>(s.markPitchY)}) {
        out.number(v);
    }
    for (const std::uint8_t v : {s.dupLowerBound, s.hLevel, s.favouriteLevel, s.fixedMode, s.rememberSettings,
                                 s.startHLevel, s.startFavouriteLevel, s.startFixedMode, s.printDrawNumber,
                                 s.drawNumberMarking, s.consentMarking}) {
        out.number(v);
    }
    out.number(s.searchDepth);
    return out.finish();
}

int loadSettingsFile(const std::string& path, Settings& settings) {
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return 0;
    return readSettingsRecord(cp932ToUtf8(*bytes), settings);
}

bool saveSettingsFile(const std::string& path, const Settings& settings) {
    return writeWholeFile(path, utf8ToCp932(settingsRecord(settings)));
}

}  // namespace vuna
