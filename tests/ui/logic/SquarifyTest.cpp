/*
 * Checks the layout that divides a rectangle among values in proportion to them, keeping the
 * values in the order given. Worked cases compare exact positions, including input that leaves
 * nothing to divide. Random cases have no expected positions and test properties instead: right
 * areas, nothing outside, no overlap and a full sum, which together mean that the pieces tile the
 * rectangle.
 */
#include "ui/logic/treemap/Squarify.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

struct Case {
    const char *name;
    std::vector<double> values;
    QRectF rect;
    std::vector<QRectF> expected;
};

// The expected numbers are written to two decimals, so 0.005 covers their rounding: 171.43 stands
// for 171.4286.
void expectNear(const std::vector<QRectF> &got, const std::vector<QRectF> &expected, const char *name)
{
    // A fatal check, as the loop would otherwise read past the shorter list. It leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(got.size(), expected.size()) << name;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x(), expected[i].x(), 0.005) << name << " rect " << i;
        EXPECT_NEAR(got[i].y(), expected[i].y(), 0.005) << name << " rect " << i;
        EXPECT_NEAR(got[i].width(), expected[i].width(), 0.005) << name << " rect " << i;
        EXPECT_NEAR(got[i].height(), expected[i].height(), 0.005) << name << " rect " << i;
    }
}

} // namespace

TEST(Squarify, WorkedCases)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Where there is no area or no positive sum to share out, the result still has one rectangle
    // per value, so it can be indexed like the values.
    const QRectF zero(0, 0, 0, 0);
    // In the seven-value case the sum is 24 and the area 240,000, so one unit is 10,000. The two
    // sixes fill a column 120,000 / 400 = 300 wide. Of the 300 × 400 left, 4 and 3 take a row
    // 70,000 / 300 = 233.33 high, in which the 4 is 300 × 4 / 7 = 171.43 wide.
    const std::vector<Case> cases{
        {"no values", {}, QRectF(0, 0, 0, 0), {}},
        {"one value fills it", {5}, QRectF(0, 0, 300, 200), {QRectF(0, 0, 300, 200)}},
        {"four equal in a square",
         {1, 1, 1, 1},
         QRectF(0, 0, 100, 100),
         {QRectF(0, 0, 50, 50), QRectF(0, 50, 50, 50), QRectF(50, 0, 50, 50), QRectF(50, 50, 50, 50)}},
        {"3,1 wide", {3, 1}, QRectF(0, 0, 200, 100), {QRectF(0, 0, 150, 100), QRectF(150, 0, 50, 100)}},
        {"3,1 tall", {3, 1}, QRectF(0, 0, 100, 200), {QRectF(0, 0, 100, 150), QRectF(0, 150, 100, 50)}},
        {"6,6,4,3,2,2,1",
         {6, 6, 4, 3, 2, 2, 1},
         QRectF(0, 0, 600, 400),
         {QRectF(0, 0, 300, 200), QRectF(0, 200, 300, 200), QRectF(300, 0, 171.43, 233.33),
          QRectF(471.43, 0, 128.57, 233.33), QRectF(300, 233.33, 120, 166.67), QRectF(420, 233.33, 120, 166.67),
          QRectF(540, 233.33, 60, 166.67)}},
        {"a large value last keeps its place",
         {30, 20, 10, 60},
         QRectF(0, 0, 400, 300),
         {QRectF(0, 0, 166.67, 180), QRectF(0, 180, 166.67, 120), QRectF(166.67, 0, 233.33, 42.86),
          QRectF(166.67, 42.86, 233.33, 257.14)}},
        {"negative width read in standard form",
         {1, 1},
         QRectF(0, 0, -100, 50),
         {QRectF(-100, 0, 50, 50), QRectF(-50, 0, 50, 50)}},
        // The first column comes out a hair wider than the rectangle; the rest it leaves is read
        // in its standard form, so the tiny last value stays inside with a positive extent.
        {"a rest that rounding leaves negative",
         {11754113000000000, 1},
         QRectF(0, 0, 175, 175),
         {QRectF(0, 0, 175, 175), QRectF(175, 0, 0, 91.67)}},
        {"zero width", {1, 2}, QRectF(0, 0, 0, 50), {zero, zero}},
        {"zero height", {1, 2}, QRectF(0, 0, 50, 0), {zero, zero}},
        {"NaN width", {1, 2}, QRectF(0, 0, nan, 50), {zero, zero}},
        {"values summing to 0", {1, -1}, QRectF(0, 0, 50, 50), {zero, zero}},
        {"negative sum", {-3, 1}, QRectF(0, 0, 50, 50), {zero, zero}},
    };
    for (const Case &c : cases) {
        const std::vector<QRectF> rects = Squarify::layout(c.values, c.rect);
        expectNear(rects, c.expected, c.name);
        // The tolerance above would let a width of -0.001 pass for 0, so the sign is checked
        // separately.
        for (const QRectF &r : rects) {
            EXPECT_GE(r.width(), 0) << c.name;
            EXPECT_GE(r.height(), 0) << c.name;
        }
    }
}

TEST(Squarify, RandomInputsTileTheAreaWithoutOverlap)
{
    // A fixed seed makes the engine give the same sequence on every run, so a failing round can be
    // repeated.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> count(1, 13);
    // Values and sides start at 1, which keeps the sum and the area positive and away from the
    // zero rectangles of the worked cases.
    std::uniform_real_distribution<double> value(1, 1e6);
    std::uniform_real_distribution<double> side(1, 2000);
    for (int round = 0; round < 500; ++round) {
        std::vector<double> values(static_cast<std::size_t>(count(random)));
        for (double &v : values)
            v = value(random);
        // Subtracting 1000 spreads the corner over -999 to 1000, so a layout that ignored the
        // rectangle's origin would fail.
        const QRectF rect(side(random) - 1000, side(random) - 1000, side(random), side(random));
        const std::vector<QRectF> rects = Squarify::layout(values, rect);
        // Fatal, because the loop below uses the same index for both lists.
        ASSERT_EQ(rects.size(), values.size());

        double sum = 0;
        for (double v : values)
            sum += v;
        const double area = rect.width() * rect.height();
        // Scaled with the area, as rounding errors grow with it: 4 for a rectangle of 2000 × 2000,
        // a millionth for one of 1 × 1. The edges below are lengths and have a fixed margin.
        const double tolerance = 1e-6 * area;
        double covered = 0;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const QRectF &r = rects[i];
            // Each area is its share of the whole, and every rectangle stays inside.
            EXPECT_NEAR(r.width() * r.height(), values[i] * area / sum, tolerance);
            EXPECT_GE(r.left(), rect.left() - 1e-6);
            EXPECT_GE(r.top(), rect.top() - 1e-6);
            EXPECT_LE(r.right(), rect.right() + 1e-6);
            EXPECT_LE(r.bottom(), rect.bottom() + 1e-6);
            covered += r.width() * r.height();
            // Starting at i + 1 checks each pair once and never a rectangle against itself.
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                // Neighbours share an edge, and rounding can make that a thin sliver, so the
                // common area is held to the tolerance instead of to 0.
                const QRectF overlap = r.intersected(rects[j]);
                EXPECT_LE(overlap.width() * overlap.height(), tolerance) << "rects " << i << " and " << j;
            }
        }
        // No gaps: the pieces add up to the whole.
        EXPECT_NEAR(covered, area, tolerance);
    }
}
