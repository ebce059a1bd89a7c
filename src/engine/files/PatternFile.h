#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion/ConversionStats.h"
#include "engine/files/FileResult.h"
#include "engine/files/StoredStats.h"
#include "engine/forecast/Outcome.h"

namespace vuna {

constexpr int kPatternFieldCount = 15;

// The number of marks (1, 2 or 3) of each match of the sheet a pattern was made for.
using MarkCountRow = std::array<std::uint8_t, kMatchCount>;

// A pattern file (".pat"): a converted list with its statistics, for any sheet with the same W and T.
struct PatternRecord {
    std::uint8_t doubles = 0;  // W of the sheet the pattern was made for
    std::uint8_t triples = 0;  // T
    // KE5, KE6, KE7, KKK and the multiple-win counts; the file holds no KeptCount.
    StoredStats stats;
    std::uint8_t pageCount = 0;
    std::int32_t favouriteHits = 0;
    std::uint8_t favouriteMatchCount = 0;
    MarkCountRow markCounts{};
    std::string listText;  // the list in its text form, UTF-8

    bool operator==(const PatternRecord&) const = default;
};

// What reading a pattern file gave: the fields read, the others at their defaults.
struct PatternLoad {
    PatternRecord record;
    RecordProgress progress;
};

// Returns the mark counts of the canonical sheet of W doubles and T triples: the doubles first, then the
// triples, then the singles.
MarkCountRow canonicalMarkCounts(int doubles, int triples);

// Returns the mark counts as the file holds them: 13 digits, match 1 first.
std::string markCountText(const MarkCountRow& markCounts);

// Returns the pattern of a list made for a sheet whose matches carry `markCounts` marks: W and T counted
// from them, the list text, its pages and the statistics kept by the file.
PatternRecord patternRecordOf(const MarkCountRow& markCounts, const std::vector<SingleLine>& lines,
                              const ConversionStats& stats);

// Returns the record as text (UTF-8), CR LF at its end.
std::string patternRecordText(const PatternRecord& record);

// Reads a record's text (UTF-8) field by field up to the first bad one; returns how far it got.
RecordProgress readPatternRecord(std::string_view text, PatternRecord& record);

// Reads a pattern file (CP932); a missing, short or damaged file keeps what was read.
PatternLoad loadPatternFile(const std::string& path);

// Writes a pattern file whole in CP932 (temporary file, then rename); a failure keeps the old file.
FileResult savePatternFile(const std::string& path, const PatternRecord& record);

// Writes the pattern of a list made for the canonical sheet of W doubles and T triples (see
// canonicalMarkCounts): a double's row may use any two of the digits 1, 0, 2, a triple's digits are its
// outcomes.
FileResult saveCanonicalPatternFile(const std::string& path, int doubles, int triples,
                                    const std::vector<SingleLine>& lines, const ConversionStats& stats);

// Returns the proposed name of a pattern file, "W3T2=66.6%100%12.pat" for W 3, T 2, KE5 12, KE6 36, KE7 24
// and KKK 72; nothing when KKK is 0.
std::optional<std::string> proposedPatternName(const PatternRecord& record);

}  // namespace vuna
