#include "engine/files/Settings.h"

#include "engine/files/TextFile.h"
#include "engine/text/RecordReader.h"
#include "engine/text/RecordWriter.h"

namespace vuna {

int readSettingsRecord(std::string_view bytes, Settings& s) {
    RecordReader in(bytes);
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

SettingsLoad loadSettingsFile(const std::string& path, Settings& settings) {
    const FileRead file = readFile(path);
    SettingsLoad load;
    switch (file.status) {
        case FileReadStatus::Missing:
            return load;
        case FileReadStatus::TooLarge:
        case FileReadStatus::Unreadable:
            load.state = SettingsFileState::Unreadable;
            return load;
        case FileReadStatus::Ok:
            break;
    }
    // Field 1 is kept as raw bytes and the numbers are ASCII, so the file is read without decoding it.
    load.fieldsRead = readSettingsRecord(file.bytes, settings);
    load.state =
        load.fieldsRead == kSettingsFieldCount ? SettingsFileState::Whole : SettingsFileState::Partial;
    return load;
}

std::string settingsBackupPath(const std::string& path) {
    return path + ".bak";
}

bool saveSettingsFile(const std::string& path, const Settings& settings) {
    // The file is looked at again here rather than trusted from the start: whatever stands there now is
    // what the write would destroy.
    const FileRead existing = readFile(path);
    if (existing.status == FileReadStatus::TooLarge || existing.status == FileReadStatus::Unreadable)
        return false;
    if (existing.status == FileReadStatus::Ok && !existing.bytes.empty()) {
        Settings probe;
        if (readSettingsRecord(existing.bytes, probe) < kSettingsFieldCount &&
            createNewFile(settingsBackupPath(path), existing.bytes) == NewFileResult::Failed) {
            return false;
        }
    }
    return writeWholeFile(path, settingsRecord(settings));
}

}  // namespace vuna
