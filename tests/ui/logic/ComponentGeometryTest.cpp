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
