#include "engine/printing/PrintLayout.h"

#include <algorithm>

namespace vuna {
namespace {

// The depth of a band's contents below its top: 13 rows of digits, and for the win check the lower row
// of hit counts, each one text line high.
constexpr int kDigitRowsDepth = (kMatchCount - 1) * kPrintLineTwips + kPrintLineTwips;
constexpr int kHitRowY = 3120;
constexpr int kHitRowStagger = 260;
constexpr int kWinCheckBandDepth = kHitRowY + kHitRowStagger + kPrintLineTwips;

PrintOperation textAt(int x, int y, std::string text) {
    return {PrintOperation::kText, x, y, 0, 0, std::move(text)};
}

PrintOperation markAt(int x, int y) {
    return {PrintOperation::kFillBox, x, y, kMarkWidthTwips, kMarkHeightTwips, {}};
}

// Lays bands of lines down the page as far as the printable height allows and continues them on further
// pages, so that no band is lost; the first page keeps the places of a single long page.
class BandedPages {
public:
    BandedPages(int bandPitch, int bandDepth)
        : m_bandPitch(bandPitch),
          m_bandsPerPage(std::max(1, (kPrintableHeightTwips - bandDepth) / bandPitch + 1)) {
        m_job.fontPoints = kPrintFontPoints;
        m_job.pages.emplace_back();
    }

    // Puts a text at (x, y) of band `band`, y measured from the band's top.
    void put(int band, int x, int y, std::string text) {
        const std::size_t page = static_cast<std::size_t>(band / m_bandsPerPage);
        while (m_job.pages.size() <= page)
            m_job.pages.emplace_back();
        m_job.pages[page].operations.push_back(
            textAt(x, y + m_bandPitch * (band % m_bandsPerPage), std::move(text)));
        m_lastPage = page;
        m_lastY = y + m_bandPitch * (band % m_bandsPerPage);
    }

    // Prints text lines at the left margin, the first `skipLines` text lines below the last text put (as a
    // printer's text position moves a line down after each print); a line that would reach below the
    // printable height starts a new page.
    void flow(const std::vector<std::string>& lines, int skipLines) {
        std::size_t page = m_lastPage;
        int y = m_lastY + skipLines * kPrintLineTwips;
        for (const std::string& line : lines) {
            if (y + kPrintLineTwips > kPrintableHeightTwips) {
                ++page;
                y = 0;
            }
            while (m_job.pages.size() <= page)
                m_job.pages.emplace_back();
            if (!line.empty())
                m_job.pages[page].operations.push_back(textAt(0, y, line));
            y += kPrintLineTwips;
        }
        m_lastPage = page;
        m_lastY = y - kPrintLineTwips;
    }

    PrintJob take() { return std::move(m_job); }

private:
    int m_bandPitch;
    int m_bandsPerPage;
    PrintJob m_job;
    std::size_t m_lastPage = 0;
    // Before anything is printed the text position stands at the page's corner, one line above the
    // first line a flow would print.
    int m_lastY = -kPrintLineTwips;
};

// The printed form of an outcome digit: a blank and the digit.
std::string digitText(int digit) {
    return std::string(" ") + static_cast<char>('0' + digit);
}

void putDigits(BandedPages& pages, const std::vector<SingleLine>& lines) {
    for (std::size_t c = 0; c < lines.size(); ++c) {
        const int band = static_cast<int>(c / kBandLines);
        const int x = kColumnTwips * static_cast<int>(c % kBandLines);
        for (int d = 0; d < kMatchCount; ++d)
            pages.put(band, x, kPrintLineTwips * d, digitText(lines[c][d]));
    }
}

// The sheet row of a draw-number digit: rows 3-11 for 1-9, row 12 for 0.
int drawDigitRow(int digit) {
    return digit == 0 ? 12 : digit + 2;
}

// The place of an outcome within a line's three sheet columns: "1" 0, "0" 1, "2" 2.
int outcomeColumn(int digit) {
    return digit == 1 ? 0 : digit == 0 ? 1 : 2;
}

PrintJob markSheet(const std::vector<SingleLine>& lines, std::size_t first, const MarkSheetOptions& options) {
    const MarkOffsets& o = options.offsets;
    PrintPage page;
    if (options.consentMarking)
        page.operations.push_back(markAt(o.fromTop + 8 * o.pitchY, o.fromRight - 3 * o.pitchX));
    for (int k = 0; k < kSheetLines && first + k < lines.size(); ++k) {
        const int place = kSheetLines - 1 - k;
        const SingleLine& line = lines[first + k];
        for (int m = 0; m < kMatchCount; ++m) {
            page.operations.push_back(markAt(o.fromTop + m * o.pitchY,
                                             o.fromRight + (3 * place - outcomeColumn(line[m])) * o.pitchX));
        }
    }
    if (options.drawNumberMarking) {
        const int units = options.drawNumber % 10;
        const int tens = options.drawNumber / 10 % 10;
        page.operations.push_back(
            markAt(o.fromTop + drawDigitRow(units) * o.pitchY, o.fromRight + 37 * o.pitchX));
        page.operations.push_back(
            markAt(o.fromTop + drawDigitRow(tens) * o.pitchY, o.fromRight + 38 * o.pitchX));
    }
    PrintJob job;
    job.fontPoints = kPrintFontPoints;
    job.pages.push_back(std::move(page));
    return job;
}

}  // namespace

std::vector<std::string> printedTextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            current += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back(std::move(current));
        current.clear();
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return lines;
}

MarkSheetOptions markSheetOptions(const Settings& settings) {
    MarkSheetOptions options;
    options.offsets = {settings.markFromRight, settings.markFromTop, settings.markPitchX,
                       settings.markPitchY};
    options.drawNumber = settings.printDrawNumber;
    options.drawNumberMarking = settings.drawNumberMarking == 1;
    options.consentMarking = settings.consentMarking == 1;
    return options;
}

PrintJob listPrintJob(const std::vector<SingleLine>& lines, const std::string& cardText) {
    BandedPages pages(kListBandTwips, kDigitRowsDepth);
    putDigits(pages, lines);
    // CR LF, then the card: it starts two text lines below the last digit.
    pages.flow(printedTextLines(cardText), 2);
    return pages.take();
}

PrintJob winCheckPrintJob(const std::vector<SingleLine>& lines, const std::vector<int>& hitCounts,
                          const PrizeCounts& prizes, bool remainingMatches, const std::string& cardText) {
    BandedPages pages(kWinCheckBandTwips, kWinCheckBandDepth);
    putDigits(pages, lines);
    for (std::size_t c = 0; c < lines.size() && c < hitCounts.size(); ++c) {
        const int h = hitCounts[c];
        // A two-digit count stands one column left, except in the first column, where it would fall
        // off the page's left edge.
        const int column = std::max(0, static_cast<int>(c % kBandLines) - (h > 9 ? 1 : 0));
        const int y = kHitRowY + (c % 2 == 1 ? kHitRowStagger : 0);
        // The two-character form of the hit list: a count below 10 after a blank.
        pages.put(static_cast<int>(c / kBandLines), kColumnTwips * column, y,
                  h > 9 ? std::to_string(h) : digitText(h));
    }
    std::vector<std::string> tail;
    tail.push_back(std::string(remainingMatches ? "（残りが全て当った場合）" : "") +
                   "１等=" + std::to_string(prizes.first) + ":２等=" + std::to_string(prizes.second) +
                   ":３等=" + std::to_string(prizes.third));
    for (std::string& line : printedTextLines(cardText))
        tail.push_back(std::move(line));
    pages.flow(tail, 2);
    return pages.take();
}

std::vector<PrintJob> markSheetJobs(const std::vector<SingleLine>& lines, int currentPage, int pageCount,
                                    SheetChoice choice, const MarkSheetOptions& options) {
    std::vector<PrintJob> jobs;
    const auto pageStart = [](int page) { return static_cast<std::size_t>(20 * (std::max(page, 1) - 1)); };
    switch (choice) {
        case SheetChoice::kFirstTen:
            jobs.push_back(markSheet(lines, pageStart(currentPage), options));
            break;
        case SheetChoice::kSecondTen:
            jobs.push_back(markSheet(lines, pageStart(currentPage) + kSheetLines, options));
            break;
        case SheetChoice::kAll:
            for (int page = 1;; ++page) {
                jobs.push_back(markSheet(lines, pageStart(page), options));
                if (pageStart(page) + kSheetLines >= lines.size())
                    break;
                jobs.push_back(markSheet(lines, pageStart(page) + kSheetLines, options));
                if (page >= pageCount)
                    break;
            }
            break;
    }
    return jobs;
}

}  // namespace vuna
