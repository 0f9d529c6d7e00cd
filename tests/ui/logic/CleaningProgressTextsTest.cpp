/*
 * Checks the texts and figures shown while a clean runs, all worked out from the number of
 * finished items, the total and the current title.
 */
#include "ui/logic/confirm/CleaningProgressTexts.h"

#include <gtest/gtest.h>

TEST(CleaningProgressTexts, RingLineAndBar)
{
    struct Case {
        CleanProgress progress;
        double fraction;
        const char *line;
        int value;
        int maximum;
    };
    // The line counts the item in progress, so it is one ahead of the finished count: 1 done reads
    // "2 of 3". At 3 of 3 it is held at the total instead of reading 4. With a total of 0 the
    // fraction is 0 rather than a division by zero, and the bar's maximum is 1, since a Qt
    // progress bar with the range 0 to 0 shows a busy indicator.
    const std::vector<Case> cases{
        {{0, 3, "First item"}, 0.0, "1 of 3 · First item", 0, 3},
        {{1, 3, "Second"}, 1.0 / 3.0, "2 of 3 · Second", 1, 3},
        {{3, 3, "Measuring freed space…"}, 1.0, "3 of 3 · Measuring freed space…", 3, 3},
        // The model's value before the first clean since launch.
        {{0, 0, ""}, 0.0, "0 of 0 · ", 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_DOUBLE_EQ(CleaningProgressTexts::ringFraction(c.progress), c.fraction);
        EXPECT_EQ(CleaningProgressTexts::positionLine(c.progress), QString::fromUtf8(c.line));
        EXPECT_EQ(CleaningProgressTexts::barValue(c.progress), c.value);
        EXPECT_EQ(CleaningProgressTexts::barMaximum(c.progress), c.maximum);
    }
}

TEST(CleaningProgressTexts, TitleAndNote)
{
    EXPECT_EQ(CleaningProgressTexts::title(5'000'000'000), QString::fromUtf8("Cleaning 5 GB…"));
    EXPECT_EQ(CleaningProgressTexts::title(0), QString::fromUtf8("Cleaning Zero KB…"));
    EXPECT_EQ(CleaningProgressTexts::note(), "Please keep Sorvane open. If the system asks for your password, it's to "
                                             "remove apps from /Applications.");
}
