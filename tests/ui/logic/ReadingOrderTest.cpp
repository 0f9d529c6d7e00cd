#include "ui/logic/layout/ReadingOrder.h"

#include <gtest/gtest.h>

TEST(ReadingOrder, ReadsLineByLineFromTheTopAndEachLineFromTheLeft)
{
    struct Case {
        const char *what;
        std::vector<QRect> boxes;
        std::vector<std::size_t> expected;
    };
    const std::vector<Case> cases{
        {"nothing", {}, {}},
        {"a column made bottom first", {QRect(0, 100, 50, 20), QRect(0, 0, 50, 20)}, {1, 0}},
        {"a row made right first", {QRect(200, 0, 80, 30), QRect(100, 0, 80, 30)}, {1, 0}},
        // A small button centred beside a tall one starts lower, yet reads first.
        {"a short box beside a tall one", {QRect(200, 0, 120, 40), QRect(100, 12, 80, 16)}, {1, 0}},
        // Chips wrapped onto two lines, then a switch below and two buttons beside each other.
        {"a sheet",
         {QRect(400, 200, 40, 24), QRect(0, 0, 90, 28), QRect(100, 0, 90, 28), QRect(0, 36, 90, 28),
          QRect(300, 260, 80, 32), QRect(200, 260, 80, 32)},
         {1, 2, 3, 0, 5, 4}},
        // One box starting below another's middle is on a line of its own, though they overlap.
        {"overlapping lines", {QRect(0, 15, 50, 20), QRect(100, 0, 50, 20)}, {1, 0}},
        {"equal boxes keep their order", {QRect(0, 0, 10, 10), QRect(0, 0, 10, 10)}, {0, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadingOrder::of(c.boxes), c.expected);
    }
}
