/*
 * Checks the arithmetic that scrolls a span of content into a visible area by the smallest move.
 * Both functions take the current scroll value, a span measured from the area's top and the area's
 * length, and give back the new scroll value. Each row's label is printed when its check fails.
 */
#include "ui/logic/layout/ScrollIntoView.h"

#include <gtest/gtest.h>

TEST(ScrollIntoView, MovesOnlyAsFarAsTheSpanNeedsToBeSeen)
{
    struct Case {
        const char *what;
        int value, start, end, extent;
        int expected;
    };
    // Start and end count from the top of the area, so they can be negative. A span ending at 360
    // in an area of 300 overshoots by 60: 100 + 60 = 160. One starting at -50 gives 100 - 50 = 50.
    const Case cases[] = {
        {"in view: stays", 100, 20, 60, 300, 100},
        {"touching both edges: stays", 100, 0, 300, 300, 100},
        {"below the area: its end meets the bottom", 100, 320, 360, 300, 160},
        {"partly below: the rest comes in", 100, 280, 320, 300, 120},
        {"above the area: its start meets the top", 100, -50, -10, 300, 50},
        {"partly above: the rest comes in", 100, -10, 30, 300, 90},
        {"longer than the area: its start at the top", 100, 50, 450, 300, 150},
        {"longer and above: its start at the top", 100, -80, 400, 300, 20},
        {"an area of no length: the start", 0, 40, 60, 0, 40},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScrollIntoView::value(c.value, c.start, c.end, c.extent), c.expected) << c.what;
}

// A toggle opening its group: the toggle comes into view, then what it revealed under it, as much
// of it as fits with the toggle still in view.
TEST(ScrollIntoView, WhatFollowsASpanComesIntoViewAsFarAsTheSpanStaysInView)
{
    struct Case {
        const char *what;
        int value, start, end, followingEnd, extent;
        int expected;
    };
    // What follows may pull the value on only until the span's start reaches the top. With start
    // 200, a following end of 400 overshoots by 100, giving 200; one of 900 overshoots by 600, so
    // the move stops at 200 and gives 300.
    const Case cases[] = {
        {"all of it in view: stays", 100, 20, 60, 250, 300, 100},
        {"nothing follows: as value()", 100, 320, 360, 360, 300, 160},
        {"what follows reaches below: its end meets the bottom", 100, 200, 240, 400, 300, 200},
        {"what follows is longer than the area: the span goes to the top", 100, 200, 240, 900, 300, 300},
        {"the span below the area: brought in, then on", 100, 320, 360, 500, 300, 300},
        {"the span above the area: its start at the top, and no further", 100, -50, -10, 600, 300, 50},
        {"the span at the top already: stays", 100, 0, 40, 900, 300, 100},
        {"the span longer than the area: its start at the top", 100, 50, 450, 500, 300, 150},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScrollIntoView::valueWithFollowing(c.value, c.start, c.end, c.followingEnd, c.extent), c.expected)
            << c.what;
}
