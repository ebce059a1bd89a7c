#include <gtest/gtest.h>

#include <random>

#include "engine/files/CardText.h"
#include "engine/files/ForecastFile.h"
#include "engine/files/PatternApplication.h"
#include "engine/files/PatternFile.h"
#include "engine/files/TextFile.h"
#include "engine/forecast/SingleList.h"
#include "engine/text/Cp932.h"
#include "support/ScriptedUniformSource.h"

namespace vuna {
namespace {

// Damages a sound file: cut short, bytes overwritten with separators, quotes, digits and lead bytes.
std::string damaged(const std::string& sound, std::mt19937& random) {
    std::string bytes = sound.substr(0, random() % (sound.size() + 1));
    const char noise[] = {',', '"', '\r', '\n', '-', '9', '0', '3', '.', 'E', '\x81', '\xff'};
    const int edits = static_cast<int>(random() % 8);
    for (int i = 0; i < edits && !bytes.empty(); ++i)
        bytes[random() % bytes.size()] = noise[random() % sizeof noise];
    return bytes;
}

TEST(FilesFuzz, DamagedFilesReadAsFarAsTheyAreSoundAndEverythingBuiltFromThemWorks) {
    const std::string data = std::string(VUNA_TEST_DATA) + "/files/";
    const std::string forecast = *readWholeFile(data + "forecast-marks/input.vnp");
    const std::string pattern = *readWholeFile(data + "pattern-w2t1/input.pat");
    ForecastSheet sheet;
    for (int m = 0; m < kMatchCount; ++m)
        sheet.grid.set(m, 0, true);
    sheet.grid.set(0, 1, true);
    sheet.grid.set(1, 2, true);
    sheet.grid.set(2, 1, true);
    sheet.grid.set(2, 2, true);
    sheet.favourites.set(2, 2, kFavourite);
    std::mt19937 random(10);
    int applied = 0;
    for (int round = 0; round < 3000; ++round) {
        ForecastRecord f;
        const RecordProgress fp = readForecastRecord(cp932ToUtf8(damaged(forecast, random)), f);
        ASSERT_LE(fp.fieldsRead, kForecastFieldCount);
        EXPECT_EQ(fp.complete(), fp.reason.empty());
        LineSlots slots;
        slots.loadFromText(f.listText, true);
        ForecastRecord back;
        readForecastRecord(forecastRecordText(f), back);

        PatternRecord p;
        const RecordProgress pp = readPatternRecord(cp932ToUtf8(damaged(pattern, random)), p);
        ASSERT_LE(pp.fieldsRead, kPatternFieldCount);
        test::ScriptedUniformSource uniform({0.3, 0.9});
        const PatternApplication a = applyPattern(p, sheet, round % 2 == 0, uniform);
        if (!a.refused()) {
            ++applied;
            EXPECT_EQ(a.listText, listText(a.lines));
        }
        proposedPatternName(p);
    }
    EXPECT_GT(applied, 0) << "some damage leaves the pattern usable";
}

}  // namespace
}  // namespace vuna
