#include "ui/logic/overview/BiggestWinRows.h"
#include "ui/logic/overview/Breakdown.h"
#include "ui/logic/overview/DonutGeometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace Overview;

TEST(OverviewBreakdown, SlicesInCategoryOrderLegendBySize)
{
    const std::map<Category, std::int64_t> totals = {
        {Category::caches, 2'000'000'000}, {Category::duplicates, 5'000'000'000}, {Category::projects, 0},
        {Category::apps, 2'000'000'000},   {Category::overview, 9'000'000'000}, // not a cleanable category
    };
    auto total = [&](Category category) {
        auto found = totals.find(category);
        return found == totals.end() ? 0 : found->second;
    };
    const auto slices = breakdownSlices(total);
    ASSERT_EQ(slices.size(), 3u);
    EXPECT_EQ(slices[0].category, Category::caches);
    EXPECT_EQ(slices[1].category, Category::apps);
    EXPECT_EQ(slices[2].category, Category::duplicates);

    const auto legend = legendOrder(slices);
    EXPECT_EQ(legend[0].category, Category::duplicates);
    EXPECT_EQ(legend[1].category, Category::caches); // equal to apps: slice order kept
    EXPECT_EQ(legend[2].category, Category::apps);

    EXPECT_TRUE(breakdownSlices([](Category) { return std::int64_t{0}; }).empty());
}

TEST(OverviewBreakdown, EmptyTextsDependOnlyOnScanning)
{
    EXPECT_EQ(breakdownEmptyText(true), "Scanning…");
    EXPECT_EQ(breakdownEmptyText(false), "Nothing found");
    EXPECT_EQ(insightsEmptyText(true), "Looking for quick wins…");
    EXPECT_EQ(insightsEmptyText(false), "No surprises found. Nice and tidy.");
}

TEST(OverviewDonut, SectorsRunClockwiseFromTheTopInSliceOrder)
{
    const auto sectors = donutSectors({2, 5, 1});
    ASSERT_EQ(sectors.size(), 3u);
    EXPECT_EQ(sectors[0], (DonutSector{0, 90}));
    EXPECT_EQ(sectors[1], (DonutSector{90, 315}));
    EXPECT_EQ(sectors[2], (DonutSector{315, 360}));

    const auto thirds = donutSectors({1, 1, 1});
    EXPECT_NEAR(thirds[1].startDegrees, 120, 1e-9);
    EXPECT_EQ(thirds[2].endDegrees, 360); // the ring always closes
    EXPECT_TRUE(donutSectors({}).empty());
    EXPECT_TRUE(donutSectors({0, 0}).empty());
}

TEST(OverviewDonut, GapsAreOfConstantWidthAndCornersFit)
{
    const double outer = 75; // the 150-point donut
    const double inner = outer * 0.64;
    const auto outline = sectorOutline({0, 90}, outer, false);
    ASSERT_TRUE(outline.visible);
    // Half the 1.5-point gap on each side, as an angle at each radius.
    const double outerCut = std::asin(0.75 / outer) * 180 / M_PI;
    const double innerCut = std::asin(0.75 / inner) * 180 / M_PI;
    EXPECT_NEAR(outline.outerStart, outerCut, 1e-9);
    EXPECT_NEAR(outline.outerEnd, 90 - outerCut, 1e-9);
    EXPECT_NEAR(outline.innerStart, innerCut, 1e-9);
    EXPECT_GT(outline.innerStart, outline.outerStart);
    EXPECT_EQ(outline.cornerRadius, 4);

    // The only sector is the whole ring, no gap.
    const auto whole = sectorOutline({0, 360}, outer, true);
    EXPECT_TRUE(whole.visible);
    EXPECT_EQ(whole.outerStart, 0);
    EXPECT_EQ(whole.outerEnd, 360);

    // A sliver narrower than its gaps disappears; a slightly wider one narrows to a point
    // inside with a corner small enough to fit.
    EXPECT_FALSE(sectorOutline({10, 10.5}, outer, false).visible);
    const auto sliver = sectorOutline({10, 11.5}, outer, false);
    ASSERT_TRUE(sliver.visible);
    EXPECT_EQ(sliver.innerStart, sliver.innerEnd);
    EXPECT_LT(sliver.cornerRadius, 4);
    EXPECT_FALSE(sectorOutline({0, 0}, outer, false).visible);
}

TEST(OverviewDonut, HitTestingFindsTheSectorUnderThePoint)
{
    const auto sectors = donutSectors({1, 1, 2}); // 0-90, 90-180, 180-360
    const double outer = 75;
    EXPECT_EQ(sectorAt(sectors, 60, -10, outer), 0u); // right of the top: first
    EXPECT_EQ(sectorAt(sectors, 10, 60, outer), 1u);  // below the centre, right: second
    EXPECT_EQ(sectorAt(sectors, -60, 0, outer), 2u);  // left: third
    EXPECT_EQ(sectorAt(sectors, 0, -60, outer), 0u);  // straight up starts the first
    EXPECT_FALSE(sectorAt(sectors, 0, 0, outer));     // the hole
    EXPECT_FALSE(sectorAt(sectors, 80, 0, outer));    // outside
    EXPECT_FALSE(sectorAt({}, 60, 0, outer));
}

TEST(OverviewBiggestWins, BarsAreScaledByTheLargest)
{
    auto item = [](std::int64_t size) {
        CleanupItem found;
        found.id = std::to_string(size);
        found.size = size;
        return found;
    };
    auto rows = biggestWinRows({item(8'000'000'000), item(2'000'000'000), item(0)});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].fraction, 1);
    EXPECT_EQ(rows[1].fraction, 0.25);
    EXPECT_EQ(rows[2].fraction, 0); // only the track

    // A largest of 0 gives every row a fraction of 0 rather than dividing by it.
    rows = biggestWinRows({item(0), item(0)});
    ASSERT_EQ(rows.size(), 2u);
    for (const BiggestWinRow &row : rows) {
        EXPECT_EQ(row.fraction, 0);
        EXPECT_FALSE(std::isnan(row.fraction));
    }
    EXPECT_TRUE(biggestWinRows({}).empty());
}
