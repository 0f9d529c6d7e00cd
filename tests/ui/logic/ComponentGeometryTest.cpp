#include "ui/logic/components/ComponentGeometry.h"
#include "ui/logic/SafetyPresentation.h"

#include <gtest/gtest.h>
#include <limits>

TEST(GradientIconGeometry, SizeTwentyFour)
{
    const auto g = ComponentGeometry::gradientIcon(24);
    EXPECT_DOUBLE_EQ(g.cornerRadius, 6.24);
    EXPECT_DOUBLE_EQ(g.symbolSize, 12);
    EXPECT_DOUBLE_EQ(g.shadowBlur, 2.88);
    EXPECT_DOUBLE_EQ(g.shadowOffsetY, 1.2);
}

TEST(SizeBarFill, WidthsOnATwoHundredTrack)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double fraction;
        double expected;
    };
    const Case cases[] = {
        {0, 0},     {-0.5, 0}, {nan, 0},   {-inf, 0},  {0.0001, 5}, // a tiny share is a dot as wide as the bar is high
        {0.5, 100}, {1, 200},  {1.7, 200}, {inf, 200},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(ComponentGeometry::sizeBarFillWidth(c.fraction, 200, 5), c.expected) << c.fraction;
    // A track too short for the dot is filled, never overrun.
    EXPECT_DOUBLE_EQ(ComponentGeometry::sizeBarFillWidth(0.1, 3, 5), 3);
    EXPECT_DOUBLE_EQ(ComponentGeometry::sizeBarFillWidth(0.5, 0, 5), 0);
}

TEST(SafetyPresentation, OneLabelColourSymbolAndDescriptionPerLevel)
{
    EXPECT_EQ(presentation(Safety::safe).label, "Safe");
    EXPECT_EQ(presentation(Safety::safe).color, (RgbColor{0x33, 0xCC, 0x73}));
    EXPECT_EQ(presentation(Safety::safe).symbol, "checkmark.shield.fill");
    EXPECT_EQ(presentation(Safety::caution).label, "Caution");
    EXPECT_EQ(presentation(Safety::caution).color, (RgbColor{0xFF, 0x94, 0x33}));
    EXPECT_EQ(presentation(Safety::caution).symbol, "exclamationmark.triangle.fill");
    EXPECT_EQ(presentation(Safety::review).label, "Review");
    EXPECT_EQ(presentation(Safety::review).color, (RgbColor{0xFF, 0xCC, 0x33}));
    EXPECT_EQ(presentation(Safety::review).symbol, "eye.fill");
    EXPECT_EQ(presentation(Safety::review).description, "Your own data or apps. Look before you delete.");
}

TEST(ScrollHandle, LengthFollowsThePageAndPositionTheValue)
{
    struct Case {
        int track, minimum, maximum, pageStep, position;
        ComponentGeometry::Span expected;
    };
    const Case cases[] = {
        {300, 0, 600, 300, 0, {0, 100}},     // a third of the whole is shown
        {300, 0, 600, 300, 600, {200, 100}}, // at the end, flush with the strip's end
        {300, 0, 600, 300, 300, {100, 100}},
        {300, 0, 100'000, 300, 0, {0, 28}}, // never shorter than the minimum
        {300, 0, 100'000, 300, 100'000, {272, 28}},
        {300, 0, 0, 300, 0, {0, 300}},     // nothing to scroll: the whole strip
        {300, 0, 600, 300, -50, {0, 100}}, // out of range stays at the ends
        {300, 0, 600, 300, 900, {200, 100}},
        {20, 0, 600, 300, 300, {0, 20}},      // a strip shorter than the minimum is filled
        {300, -300, 300, 300, 0, {100, 100}}, // a range that starts below zero
    };
    for (const Case &c : cases) {
        const auto span = ComponentGeometry::scrollHandle(c.track, c.minimum, c.maximum, c.pageStep, c.position, 28);
        EXPECT_EQ(span.start, c.expected.start) << c.track << " " << c.maximum << " " << c.position;
        EXPECT_EQ(span.length, c.expected.length) << c.track << " " << c.maximum << " " << c.position;
    }
}
