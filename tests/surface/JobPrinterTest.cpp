#include <gtest/gtest.h>

#include "engine/printing/PrintLayout.h"
#include "support/FakePlatform.h"
#include "surface/JobPrinter.h"

namespace vuna {
namespace {

std::vector<SingleLine> drawLines(int count) {
    return std::vector<SingleLine>(static_cast<std::size_t>(count), SingleLine{});
}

TEST(JobPrinter, DrawsTextsAndMarksAtTheirTwipsOnRecordingPages) {
    FakePlatform platform;
    const PrintResult result = printJobs(platform, {listPrintJob(drawLines(321), "カード")});
    ASSERT_TRUE(result.ok) << result.reason;
    const auto& pages = platform.printedPages();
    ASSERT_EQ(pages.size(), 2u);
    const auto& first = pages[0]->texts();
    ASSERT_EQ(first.size(), 320u * 13);
    EXPECT_EQ(first[13 * 80 + 1].x, 0);
    EXPECT_EQ(first[13 * 80 + 1].y, 3500 + 240);
    EXPECT_EQ(first[13 * 80 + 1].text, " 0");
    EXPECT_EQ(first[0].fontSize, kPrintFontPoints);
    const auto& second = pages[1]->texts();
    ASSERT_EQ(second.size(), 13u + 1);
    EXPECT_EQ(second.back().text, "カード");
    EXPECT_EQ(second.back().y, 240 * 14);

    MarkSheetOptions options;
    options.offsets = {1000, 500, 100, 200};
    ASSERT_TRUE(printJobs(platform, markSheetJobs(drawLines(15), 1, 1, SheetChoice::kAll, options)).ok);
    ASSERT_EQ(platform.printedPages().size(), 4u);
    const auto& marks = platform.printedPages()[2]->operations();
    ASSERT_EQ(marks.size(), 130u);
    EXPECT_EQ(marks[0].kind, DrawOperation::kFillBox);
    EXPECT_EQ(marks[0].x1, 500);
    EXPECT_EQ(marks[0].y1, 1000 + 26 * 100);
    EXPECT_EQ(marks[0].x2, 500 + kMarkWidthTwips);
    EXPECT_EQ(marks[0].y2, 1000 + 26 * 100 + kMarkHeightTwips);
    EXPECT_EQ(marks[0].colour, colours::kBlack);
}

TEST(JobPrinter, PrintsEachSheetAsADocumentButKeepsAFileWhole) {
    const auto sheets = markSheetJobs(drawLines(25), 1, 2, SheetChoice::kAll, {});
    ASSERT_EQ(sheets.size(), 3u);
    for (const FakePrinter printer : {FakePrinter::kReady, FakePrinter::kFile}) {
        FakePlatform platform;
        platform.printer = printer;
        ASSERT_TRUE(printJobs(platform, sheets).ok);
        EXPECT_EQ(platform.printedPages().size(), 3u);
        EXPECT_EQ(platform.printedDocuments(), printer == FakePrinter::kFile ? 1 : 3);
        EXPECT_EQ(platform.printedPages()[2]->operations().size(), 5u * 13);
    }
}

TEST(JobPrinter, ReportsAMissingOrFailingPrinter) {
    FakePlatform platform;
    platform.printer = FakePrinter::kMissing;
    const std::vector<PrintJob> jobs = {listPrintJob(drawLines(1), ""), listPrintJob(drawLines(1), "")};
    PrintResult result = printJobs(platform, jobs);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "no printer is available");
    platform.printer = FakePrinter::kFailing;
    result = printJobs(platform, jobs);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "the printer could not finish the document");
    EXPECT_TRUE(platform.printedPages().empty());
}

}  // namespace
}  // namespace vuna
