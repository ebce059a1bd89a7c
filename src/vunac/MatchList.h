#pragma once

#include <array>
#include <utility>

#include "engine/results/MatchSearch.h"
#include "vunac/AnalysisContext.h"

namespace vunac {

// The list of marked matches on the canvas, 52 rows a page, with its columns, highlights, summary line
// and page controls. The overall analysis lists from the home side; the club screen draws its first page
// from the club's side.
class MatchList {
public:
    static constexpr int kRowsPerPage = 52;
    static constexpr int kMaxPages = 200;

    explicit MatchList(AnalysisContext& context) : m_context(context) {}

    // Starts a list of the overall analysis: page 1 from `firstDraw`, statistics over statsFrom..statsTo.
    void startOverall(const vuna::SelectionMarks& marks, int firstDraw, int statsFrom, int statsTo);
    // Starts the list of club code `code`'s matches over draws 1 to the last.
    void startClub(const vuna::SelectionMarks& marks, int code);

    // Draws the current page: the club's first page from its side, every other page as the overall list.
    void draw();
    // Shows the match count on the menu column.
    void drawCount();
    // A press on the canvas: the page controls. Returns true when the page turned.
    bool pressCanvas(int x, int y);

    bool started() const { return m_started; }
    int count() const { return m_count; }
    int page() const { return m_page; }
    int pages() const { return (m_count + kRowsPerPage - 1) / kRowsPerPage; }

private:
    struct Columns;
    Columns drawFrame(bool clubView);
    void drawRows(const Columns& columns, bool clubView);
    void drawRules(const Columns& columns);
    void drawOverallSummary(const Columns& columns);
    void drawClubSummary(const Columns& columns);
    void wipeClubBox();
    void drawPageLabel();

    AnalysisContext& m_context;
    vuna::SelectionMarks m_marks;
    bool m_started = false;
    bool m_club = false;
    int m_code = 0;
    int m_count = 0;
    int m_page = 1;
    int m_statsFrom = 1;
    int m_statsTo = 0;
    // The draw and match index at which each page 1-200 begins.
    std::array<std::pair<int, int>, kMaxPages + 2> m_pageStarts{};
};

}  // namespace vunac
