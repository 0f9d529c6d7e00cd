/*
 * Checks the pixel arithmetic of a vertical stack of rows in which one row may have a height of
 * its own. Each case lists where its rows begin and where the stack ends, and top, height, rowAt
 * and total are all held against that one list, so they must agree with each other.
 */
#include "ui/logic/spacemap/RowStack.h"

#include <gtest/gtest.h>
#include <vector>

TEST(SpaceMapRowStack, RowsStandOneAfterTheOtherWithTheOddRowAtItsOwnHeight)
{
    struct Case {
        const char *what;
        RowStack stack;
        std::vector<int> tops; // of every row, then the total
    };
    // The four numbers are the row count, the usual height, the odd row's index and its height:
    // {4, 65, 2, 45} starts row 3 at 65 + 65 + 45 = 175 and ends at 240.
    const std::vector<Case> cases{
        {"no rows", {0, 65, -1, 0}, {0}},
        {"entries only", {3, 65, -1, 0}, {0, 65, 130, 195}},
        {"the toggle between main and small rows", {4, 65, 2, 45}, {0, 65, 130, 175, 240}},
        {"the toggle first", {3, 65, 0, 45}, {0, 45, 110, 175}},
        {"the toggle last", {3, 65, 2, 45}, {0, 65, 130, 175}},
        {"the empty-folder text alone", {1, 65, 0, 98}, {0, 98}},
        {"an odd row past the end counts for nothing", {2, 65, 5, 45}, {0, 65, 130}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A row's bottom is read as the next entry of the list, hence one more than the count.
        ASSERT_EQ(c.tops.size(), static_cast<std::size_t>(c.stack.count) + 1);
        for (int row = 0; row < c.stack.count; ++row) {
            EXPECT_EQ(c.stack.top(row), c.tops[row]) << row;
            EXPECT_EQ(c.stack.top(row) + c.stack.height(row), c.tops[row + 1]) << row;
            // Every pixel of a row finds that row, and only it.
            EXPECT_EQ(c.stack.rowAt(c.tops[row]), row);
            EXPECT_EQ(c.stack.rowAt(c.tops[row + 1] - 1), row);
        }
        EXPECT_EQ(c.stack.total(), c.tops.back());
        EXPECT_EQ(c.stack.rowAt(-1), -1);
        EXPECT_EQ(c.stack.rowAt(c.stack.total()), -1);
    }
}
