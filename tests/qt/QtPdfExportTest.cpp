#include <gtest/gtest.h>

#include <regex>

#include "engine/printing/PrintLayout.h"
#include "qt/QtPdfExport.h"
#include "support/TempFolder.h"

namespace vuna {
namespace {

// Counts the page objects of a PDF (each "/Type /Page", not the "/Pages" tree).
int pdfPageCount(const std::string& pdf) {
    const std::regex page("/Type\\s*/Page(?![a-zA-Z])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST(QtPdfExport, PrintsAListThatOutgrowsAPageOnTwoPagesWithTheCardsFont) {
    test::TempFolder folder;
    // Five bands of 80 lines: four fit on the first page.
    const std::vector<SingleLine> lines(321, SingleLine{1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2, 1});
    const PrintResult result =
        printJobsToPdf({listPrintJob(lines, "浦和      柏\r\n名古屋   東京Ｖ\r\n")}, folder.file("list.pdf"));
    ASSERT_TRUE(result.ok) << result.reason;
    const std::string pdf = folder.read("list.pdf");
    ASSERT_TRUE(pdf.starts_with("%PDF"));
    EXPECT_EQ(pdfPageCount(pdf), 2);
    // The card's Japanese text is set in the font that stands in for the window font.
    EXPECT_NE(pdf.find("IPAPGothic"), std::string::npos);
    EXPECT_FALSE(folder.exists("list.pdf.part"));

    const auto sheets = markSheetJobs(std::vector<SingleLine>(40, SingleLine{}), 1, 2, SheetChoice::kAll, {});
    ASSERT_TRUE(printJobsToPdf(sheets, folder.file("marks.pdf")).ok);
    EXPECT_EQ(pdfPageCount(folder.read("marks.pdf")), 4);

    const PrintResult failed = printJobsToPdf(sheets, folder.file("missing/marks.pdf"));
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.reason.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace vuna
