#pragma once

#include <string>
#include <vector>

#include "engine/conversion/WinCheck.h"
#include "engine/files/Settings.h"
#include "engine/forecast/Outcome.h"
#include "engine/printing/PrintJob.h"

namespace vuna {

// The printable height of a page, in twips: A4 portrait (297 mm) less 10 mm at top and bottom. Bands of
// a list that would reach below it continue on a further page.
constexpr int kPrintableHeightTwips = 15704;
// The height of one printed text line, in twips: the row pitch of the digits, which fits the 9-point font.
constexpr int kPrintLineTwips = 240;
constexpr double kPrintFontPoints = 9;

// Lines per band of the list printouts, and the width of one line's column.
constexpr int kBandLines = 80;
constexpr int kColumnTwips = 125;
constexpr int kListBandTwips = 3500;
constexpr int kWinCheckBandTwips = 4000;

// A mark of the mark sheet: a black box this wide (page x) and high (page y).
constexpr int kMarkWidthTwips = 170;
constexpr int kMarkHeightTwips = 50;
constexpr int kSheetLines = 10;

// The mark-sheet placement, in twips: R from the right edge, U from the top edge, H and V the pitches.
struct MarkOffsets {
    int fromRight = 0;  // R
    int fromTop = 0;    // U
    int pitchX = 0;     // H
    int pitchY = 0;     // V
};

// What a mark sheet carries besides its lines.
struct MarkSheetOptions {
    MarkOffsets offsets;
    int drawNumber = 1;  // PrintDrawNumber
    bool drawNumberMarking = false;
    bool consentMarking = false;
};

// Which sheets of the list's 20-line pages to print.
enum class SheetChoice { kFirstTen, kSecondTen, kAll };

// Returns the mark-sheet options the settings hold.
MarkSheetOptions markSheetOptions(const Settings& settings);

// Returns the list printout: each line a column of 13 digits, 80 lines to a band, bands 3500 twips
// apart, then the match card text two text lines below the last digit.
PrintJob listPrintJob(const std::vector<SingleLine>& lines, const std::string& cardText);

// Returns the win-check printout: the lines in bands 4000 twips apart with each line's hit count under
// it, then the prize counts (with the label of a check of the remaining matches) and the match card.
PrintJob winCheckPrintJob(const std::vector<SingleLine>& lines, const std::vector<int>& hitCounts,
                          const PrizeCounts& prizes, bool remainingMatches, const std::string& cardText);

// Returns the mark sheets of a choice, one document a sheet: "1-10" or "11-20" of the 20-line page
// `currentPage` (from 1), or all sheets of pages 1 to `pageCount`.
std::vector<PrintJob> markSheetJobs(const std::vector<SingleLine>& lines, int currentPage, int pageCount,
                                    SheetChoice choice, const MarkSheetOptions& options);

// Returns the lines of a text cut at CR LF, CR or LF; a line end at the very end opens no further line.
std::vector<std::string> printedTextLines(const std::string& text);

}  // namespace vuna
