#include <gtest/gtest.h>

#include "engine/printing/PrintJobText.h"
#include "engine/printing/PrintLayout.h"

namespace vuna {
namespace {

SingleLine lineOf(const char* digits) {
    SingleLine line{};
    for (int m = 0; m < kMatchCount; ++m)
        line[m] = static_cast<std::uint8_t>(digits[m] - '0');
    return line;
}

// Lines whose digits differ from their neighbours', so that a line put in the wrong column shows.
std::vector<SingleLine> linesOf(int count) {
    std::vector<SingleLine> lines;
    for (int c = 0; c < count; ++c) {
        SingleLine line{};
        for (int m = 0; m < kMatchCount; ++m)
            line[m] = static_cast<std::uint8_t>((c + m) % 3);
        lines.push_back(line);
    }
    return lines;
}

// Returns the text at (x, y) of a page, or "(none)".
std::string textAt(const PrintPage& page, int x, int y) {
    for (const PrintOperation& op : page.operations) {
        if (op.kind == PrintOperation::kText && op.x == x && op.y == y)
            return op.text;
    }
    return "(none)";
}

std::string digit(int d) {
    return std::string(" ") + static_cast<char>('0' + d);
}

TEST(ListPrinting, PutsEightyLinesToABandAndTheCardTwoLinesBelowTheLastDigit) {
    const std::vector<SingleLine> lines = linesOf(81);
    const PrintJob job = listPrintJob(lines, "浦和 - 柏\r\n\r\n名古屋\r\n");
    ASSERT_EQ(job.pages.size(), 1u);
    const PrintPage& page = job.pages[0];
    for (int d = 0; d < kMatchCount; ++d) {
        EXPECT_EQ(textAt(page, 0, 240 * d), digit(lines[0][d]));
        EXPECT_EQ(textAt(page, 125 * 79, 240 * d), digit(lines[79][d]));
        // Line 81 opens a second band 3500 twips lower.
        EXPECT_EQ(textAt(page, 0, 3500 + 240 * d), digit(lines[80][d]));
    }
    const int cardTop = 3500 + 240 * 12 + 2 * 240;
    EXPECT_EQ(textAt(page, 0, cardTop), "浦和 - 柏");
    EXPECT_EQ(textAt(page, 0, cardTop + 480), "名古屋");
    EXPECT_EQ(page.operations.size(), 81u * 13 + 2);
}

TEST(ListPrinting, ContinuesBandsBelowThePrintableHeightOnANewPage) {
    // Four bands fit on a page; the fifth (line 321) and the card go to a second page.
    const std::vector<SingleLine> lines = linesOf(321);
    const PrintJob job = listPrintJob(lines, "card");
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(textAt(job.pages[0], 125 * 79, 3 * 3500 + 240 * 12), digit(lines[319][12]));
    EXPECT_EQ(textAt(job.pages[1], 0, 0), digit(lines[320][0]));
    EXPECT_EQ(textAt(job.pages[1], 0, 240 * 14), "card");
    for (const PrintPage& page : job.pages) {
        for (const PrintOperation& op : page.operations)
            EXPECT_LE(op.y + kPrintLineTwips, kPrintableHeightTwips);
    }
    // A card too long for the rest of the page continues on the next.
    std::string longCard;
    for (int i = 0; i < 60; ++i)
        longCard += "row" + std::to_string(i) + "\r\n";
    const PrintJob carded = listPrintJob(linesOf(1), longCard);
    ASSERT_EQ(carded.pages.size(), 2u);
    const int fitting = (kPrintableHeightTwips - 240 * 14) / 240;
    EXPECT_EQ(textAt(carded.pages[0], 0, 240 * 14 + 240 * (fitting - 1)),
              "row" + std::to_string(fitting - 1));
    EXPECT_EQ(textAt(carded.pages[1], 0, 0), "row" + std::to_string(fitting));
}

TEST(WinCheckPrinting, PutsCountsUnderTheLinesAtAlternatingHeights) {
    const std::vector<SingleLine> lines = linesOf(81);
    std::vector<int> hits(81, 5);
    hits[1] = 12;  // two digits: one column left
    hits[2] = 9;
    hits[3] = 13;
    hits[80] = 10;  // first column of the second band: kept on the page
    const PrintJob job = winCheckPrintJob(lines, hits, {1, 2, 3}, false, "card");
    ASSERT_EQ(job.pages.size(), 1u);
    const PrintPage& page = job.pages[0];
    EXPECT_EQ(textAt(page, 125, 240 * 12), digit(lines[1][12]));
    EXPECT_EQ(textAt(page, 0, 3120), " 5");
    EXPECT_EQ(textAt(page, 0, 3380), "12");
    EXPECT_EQ(textAt(page, 250, 3120), " 9");
    EXPECT_EQ(textAt(page, 250, 3380), "13");
    EXPECT_EQ(textAt(page, 125 * 79, 3380), " 5");
    // The second band stands 4000 twips lower.
    EXPECT_EQ(textAt(page, 0, 4000 + 240 * 5), digit(lines[80][5]));
    EXPECT_EQ(textAt(page, 0, 4000 + 3120), "10");
    // The prizes two lines below the last count, the card on the next line.
    EXPECT_EQ(textAt(page, 0, 7120 + 480), "１等=1:２等=2:３等=3");
    EXPECT_EQ(textAt(page, 0, 7120 + 720), "card");

    const PrintJob remaining = winCheckPrintJob(linesOf(2), {11, 13}, {1, 0, 1}, true, "");
    EXPECT_EQ(textAt(remaining.pages[0], 0, 3380 + 480), "（残りが全て当った場合）１等=1:２等=0:３等=1");
}

struct SheetCount {
    int lines;
    int pageCount;
    std::size_t sheets;
};

TEST(MarkSheetPrinting, PrintsAllSheetsUpToTheLastLine) {
    for (const SheetCount& row : {SheetCount{10, 1, 1}, SheetCount{15, 1, 2}, SheetCount{20, 1, 2},
                                  SheetCount{40, 2, 4}, SheetCount{41, 3, 5}}) {
        const auto jobs = markSheetJobs(linesOf(row.lines), 1, row.pageCount, SheetChoice::kAll, {});
        EXPECT_EQ(jobs.size(), row.sheets) << row.lines << " lines";
        std::size_t marks = 0;
        for (const PrintJob& job : jobs) {
            ASSERT_EQ(job.pages.size(), 1u);
            marks += job.pages[0].operations.size();
        }
        EXPECT_EQ(marks, 13u * row.lines) << row.lines << " lines";
    }
}

// R 1000, U 500, H 100, V 200: each offset different, so that a swapped one shows.
const MarkOffsets kOffsets{1000, 500, 100, 200};

PrintOperation mark(int x, int y) {
    return {PrintOperation::kFillBox, x, y, kMarkWidthTwips, kMarkHeightTwips, {}};
}

TEST(MarkSheetPrinting, PlacesTheSecondTenAtPlacesNineToFive) {
    std::vector<SingleLine> lines = linesOf(15);
    lines[10] = lineOf("1020000000000");
    lines[14] = lineOf("0000000000000");  // thirteen draws
    MarkSheetOptions options;
    options.offsets = kOffsets;
    const auto jobs = markSheetJobs(lines, 1, 1, SheetChoice::kSecondTen, options);
    ASSERT_EQ(jobs.size(), 1u);
    const auto& ops = jobs[0].pages[0].operations;
    ASSERT_EQ(ops.size(), 5u * 13);
    // Line 11 at place 9: "1" in sheet column 27, "0" in 26, "2" in 25.
    EXPECT_EQ(ops[0], mark(500, 1000 + 27 * 100));
    EXPECT_EQ(ops[1], mark(500 + 200, 1000 + 26 * 100));
    EXPECT_EQ(ops[2], mark(500 + 400, 1000 + 25 * 100));
    // Line 15 at place 5, every match a draw.
    for (int m = 0; m < kMatchCount; ++m)
        EXPECT_EQ(ops[4 * 13 + m], mark(500 + 200 * m, 1000 + 14 * 100));

    const auto first = markSheetJobs(linesOf(45), 3, 3, SheetChoice::kFirstTen, options);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].pages[0].operations.size(), 5u * 13);  // lines 41-45
}

TEST(MarkSheetPrinting, AddsTheConsentAndDrawNumberMarks) {
    MarkSheetOptions options;
    options.offsets = kOffsets;
    options.consentMarking = true;
    options.drawNumberMarking = true;
    options.drawNumber = 30;
    const auto jobs = markSheetJobs(linesOf(1), 1, 1, SheetChoice::kFirstTen, options);
    const auto& ops = jobs[0].pages[0].operations;
    ASSERT_EQ(ops.size(), 1u + 13 + 2);
    EXPECT_EQ(ops.front(), mark(500 + 8 * 200, 1000 - 3 * 100));
    // Units 0 in row 12 of column 37, tens 3 in row 5 of column 38.
    EXPECT_EQ(ops[14], mark(500 + 12 * 200, 1000 + 37 * 100));
    EXPECT_EQ(ops[15], mark(500 + 5 * 200, 1000 + 38 * 100));
}

TEST(MarkSheetPrinting, ZeroOffsetsPutPlaceZeroAtTheCorner) {
    // Ten lines put the first line at place 9; the tenth, a line of "1", "0", "2", at place 0.
    std::vector<SingleLine> lines = linesOf(10);
    lines[9] = lineOf("1021021021021");
    MarkSheetOptions options;
    options.offsets = {0, 0, 100, 200};
    auto ops = markSheetJobs(lines, 1, 1, SheetChoice::kFirstTen, options)[0].pages[0].operations;
    EXPECT_EQ(ops[9 * 13 + 0], mark(0, 0));
    EXPECT_EQ(ops[9 * 13 + 1], mark(200, -100));
    EXPECT_EQ(ops[9 * 13 + 2], mark(400, -200));
    // With all four offsets 0 every mark falls on the corner.
    options.offsets = {};
    ops = markSheetJobs(lines, 1, 1, SheetChoice::kFirstTen, options)[0].pages[0].operations;
    for (const PrintOperation& op : ops)
        EXPECT_EQ(op, mark(0, 0));
}

TEST(MarkSheetPrinting, TakesOptionsFromTheSettings) {
    Settings settings;
    settings.markFromRight = 1;
    settings.markFromTop = 2;
    settings.markPitchX = 3;
    settings.markPitchY = 4;
    settings.printDrawNumber = 98;
    settings.drawNumberMarking = 1;
    const MarkSheetOptions options = markSheetOptions(settings);
    EXPECT_EQ(options.offsets.fromRight, 1);
    EXPECT_EQ(options.offsets.fromTop, 2);
    EXPECT_EQ(options.offsets.pitchX, 3);
    EXPECT_EQ(options.offsets.pitchY, 4);
    EXPECT_EQ(options.drawNumber, 98);
    EXPECT_TRUE(options.drawNumberMarking);
    EXPECT_FALSE(options.consentMarking);
}

TEST(PrintJobText, RoundTripsJobsAndRejectsAnythingElse) {
    MarkSheetOptions options;
    options.consentMarking = true;
    options.offsets = {-5, 7, 1, 2};
    std::vector<PrintJob> jobs = markSheetJobs(linesOf(12), 1, 1, SheetChoice::kAll, options);
    jobs.push_back(winCheckPrintJob(linesOf(3), {1, 12, 3}, {0, 1, 0}, true, " 浦和\r\n\r\n柏 "));
    const auto back = parsePrintJobsText(printJobsText(jobs));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), jobs.size());
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        EXPECT_EQ((*back)[j].fontPoints, jobs[j].fontPoints);
        ASSERT_EQ((*back)[j].pages.size(), jobs[j].pages.size());
        for (std::size_t p = 0; p < jobs[j].pages.size(); ++p)
            EXPECT_EQ((*back)[j].pages[p].operations, jobs[j].pages[p].operations);
    }
    for (const char* bad :
         {"", "job 9\n", "vuna print jobs 1\npage\n", "vuna print jobs 1\njob 9\nbox 1 2 3\n",
          "vuna print jobs 1\njob 9\npage\nbox 1 2 3 4 5\n", "vuna print jobs 1\njob x\n",
          "vuna print jobs 1\njob 9\npage\ntext 1\n", "vuna print jobs 1\nline 1 2 3 4\n"})
        EXPECT_FALSE(parsePrintJobsText(bad).has_value()) << bad;
}

}  // namespace
}  // namespace vuna
