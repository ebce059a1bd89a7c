#include <gtest/gtest.h>
#include <tuple>

#include "engine/covering/CoverConversion.h"
#include "engine/covering/CoverTable.h"
#include "engine/covering/CoveringSearch.h"
#include "engine/covering/GreedyCovering.h"

namespace vuna {
namespace {

// Stops the search at its n-th look.
class StopAfter : public RunControl {
public:
    explicit StopAfter(int looks) : m_looks(looks) {}
    bool progress(int, long long) override { return --m_looks <= 0; }

private:
    int m_looks;
};

TEST(CoveringSearchTest, GreedyCoveringCoversAndTheSearchOnlyShortensIt) {
    for (const auto& [w, t, r] : {std::tuple{0, 5, 1}, std::tuple{4, 2, 2}, std::tuple{7, 0, 1}}) {
        const CoveringSpace space(w, t, r);
        const std::vector<int> greedy = greedyCovering(space);
        EXPECT_TRUE(space.covers(greedy));
        RunControl control;
        CoveringSearchOptions options;
        options.maxSteps = 20000;
        CoveringSearch search(space);
        const CoveringSearchResult found = search.run(greedy, options, nullptr, control);
        EXPECT_TRUE(space.covers(found.points));
        EXPECT_LE(found.points.size(), greedy.size());
        EXPECT_FALSE(found.stopped);
    }
}

TEST(CoveringSearchTest, SameSeedSameList) {
    const CoveringSpace space(2, 4, 1);
    CoveringSearchOptions options;
    options.maxSteps = 30000;
    options.seed = 77;
    RunControl control;
    CoveringSearch first(space);
    CoveringSearch second(space);
    const CoveringSearchResult a = first.run({}, options, nullptr, control);
    const CoveringSearchResult b = second.run({}, options, nullptr, control);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.steps, 30000);
    // The same object runs again from scratch.
    EXPECT_EQ(first.run({}, options, nullptr, control).points, a.points);
}

TEST(CoveringSearchTest, AStoppedSearchReturnsAVerifiedList) {
    const CoveringSpace space(0, 6, 1);
    StopAfter control(2);
    CoveringSearch search(space);
    const CoveringSearchResult found = search.run({}, {}, nullptr, control);
    EXPECT_TRUE(found.stopped);
    EXPECT_TRUE(space.covers(found.points));
}

TEST(CoveringSearchTest, ReachesTheTargetAndStops) {
    const CoveringSpace space(0, 3, 1);
    CoveringSearch search(space);
    RunControl control;
    CoveringSearchOptions options;
    options.maxSteps = 1000000;  // far more than needed; the target (the bound, 5) ends the run
    const CoveringSearchResult found = search.run({}, options, nullptr, control);
    EXPECT_EQ(found.points.size(), 5u);
    EXPECT_TRUE(space.covers(found.points));
}

TEST(CoverConversionTest, ShippedListSearchAndRefusals) {
    ForecastSheet sheet = CoveringSpace::canonicalSheet(3, 2);
    RunControl control;
    CoverRequest request;
    const CoverResult shipped = runCover(sheet, request, nullptr, control);
    ASSERT_FALSE(shipped.refused());
    EXPECT_EQ(static_cast<std::size_t>(shipped.stats.ke5), shippedCover(3, 2, 1)->lines.size());
    EXPECT_EQ(shipped.stats.ke5 + shipped.stats.ke6, shipped.stats.kkk);
    EXPECT_EQ(shipped.stats.wa5, 3);

    request.maxSteps = 5000;
    const CoverResult searched = runCover(sheet, request, nullptr, control);
    ASSERT_FALSE(searched.refused());
    EXPECT_LE(searched.lines.size(), shipped.lines.size());
    EXPECT_EQ(searched.stats.ke5 + searched.stats.ke6, searched.stats.kkk);

    request.radius = 3;
    EXPECT_TRUE(runCover(sheet, request, nullptr, control).refused());
    request.radius = 2;
    ForecastSheet wide = CoveringSpace::canonicalSheet(0, 10);  // 3 x 10 > 28
    EXPECT_TRUE(runCover(wide, request, nullptr, control).refused());
    sheet.grid.clearMatch(12);
    EXPECT_TRUE(runCover(sheet, request, nullptr, control).refused());
}

}  // namespace
}  // namespace vuna
