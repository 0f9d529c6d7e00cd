#include "ui/logic/components/Contrast.h"

#include <gtest/gtest.h>

namespace {

Contrast::Rgb rgb(unsigned hex)
{
    return {double((hex >> 16) & 0xff), double((hex >> 8) & 0xff), double(hex & 0xff)};
}

} // namespace

TEST(Contrast, RatiosOfTheAccessibilityGuidelines)
{
    struct Case {
        unsigned a, b;
        double ratio;
    };
    // Black on white, equal colours, and the guidelines' own grey examples.
    for (const Case &c : std::vector<Case>{{0x000000, 0xFFFFFF, 21.0},
                                           {0x777777, 0x777777, 1.0},
                                           {0x767676, 0xFFFFFF, 4.54},
                                           {0x595959, 0xFFFFFF, 7.0}}) {
        EXPECT_NEAR(Contrast::ratio(rgb(c.a), rgb(c.b)), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
        EXPECT_DOUBLE_EQ(Contrast::ratio(rgb(c.a), rgb(c.b)), Contrast::ratio(rgb(c.b), rgb(c.a)));
    }
    EXPECT_DOUBLE_EQ(Contrast::luminance(rgb(0x000000)), 0);
    EXPECT_DOUBLE_EQ(Contrast::luminance(rgb(0xFFFFFF)), 1);
}

TEST(Contrast, AColourLaidOverAnotherBlendsInSrgb)
{
    const Contrast::Rgb half = Contrast::over(rgb(0xFFFFFF), 0.5, rgb(0x000000));
    EXPECT_DOUBLE_EQ(half.red, 127.5);
    EXPECT_DOUBLE_EQ(half.green, 127.5);
    const Contrast::Rgb none = Contrast::over(rgb(0xFF0000), 0, rgb(0x00FF00));
    EXPECT_DOUBLE_EQ(none.red, 0);
    EXPECT_DOUBLE_EQ(none.green, 255);
    // Opacities beyond 0..1 are held there.
    EXPECT_DOUBLE_EQ(Contrast::over(rgb(0xFF0000), 3, rgb(0x000000)).red, 255);

    // The Space Map's active crumb: brand blue on a 22 % cyan capsule over the dark page reads at
    // under 2:1.
    const Contrast::Rgb capsule = Contrast::over(rgb(0x06B6D4), 0.22, rgb(0x1C1C1E));
    EXPECT_NEAR(Contrast::ratio(rgb(0x0369A1), capsule), 1.95, 0.01);
}
