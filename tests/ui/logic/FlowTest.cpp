#include "ui/logic/layout/Flow.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

const std::vector<Flow::Size> threeChips{{40, 20}, {40, 30}, {40, 10}};

} // namespace

TEST(FlowMeasure, WorkedCases)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *name;
        std::vector<Flow::Size> children;
        double spacing;
        std::optional<double> proposed;
        Flow::Size expected;
    };
    const Case cases[] = {
        {"no children, no proposal", {}, 6, std::nullopt, {0, 0}},
        {"no children, a proposal", {}, 6, 100, {0, 0}},
        {"no proposal is one row", threeChips, 6, std::nullopt, {132, 30}},
        {"an infinite proposal is one row", threeChips, 6, inf, {132, 30}},
        {"a wide proposal reports the row, not the proposal", threeChips, 6, 500, {132, 30}},
        {"100 wide: two share a row, the third wraps", threeChips, 6, 100, {86, 46}},
        {"0 wide: every child after the first wraps", threeChips, 6, 0, {40, 72}},
        {"a child wider than the proposal counts whole", {{80, 10}, {20, 10}}, 6, 50, {80, 26}},
        {"spacing 0, a leading zero-width child cannot make the next wrap", {{0, 5}, {30, 10}}, 0, 20, {30, 10}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Flow::measure(c.children, c.spacing, c.proposed), c.expected) << c.name;
}

TEST(FlowPlace, BoundsOfTheMeasuredWidthReproduceTheMeasuredRows)
{
    const auto frames = Flow::place(threeChips, 6, {10, 20, 86, 46});
    // The second child ends exactly at the right edge (56 + 40 = 96) and stays in the row.
    const std::vector<Flow::Rect> expected{{10, 20, 40, 20}, {56, 20, 40, 30}, {10, 56, 40, 10}};
    EXPECT_EQ(frames, expected);
    EXPECT_TRUE(Flow::place({}, 6, {0, 0, 100, 100}).empty());
}

TEST(FlowPlace, NarrowerBoundsWrapEarlierAndAWideChildOverflowsAlone)
{
    // Measured for 100, placed in 60: each chip on its own row, running below the bounds.
    const auto narrow = Flow::place(threeChips, 6, {0, 0, 60, 46});
    const std::vector<Flow::Rect> rows{{0, 0, 40, 20}, {0, 26, 40, 30}, {0, 62, 40, 10}};
    EXPECT_EQ(narrow, rows);

    const auto wide = Flow::place({{80, 10}, {20, 10}}, 6, {0, 0, 50, 26});
    const std::vector<Flow::Rect> overflow{{0, 0, 80, 10}, {0, 16, 20, 10}};
    EXPECT_EQ(wide, overflow);
}
