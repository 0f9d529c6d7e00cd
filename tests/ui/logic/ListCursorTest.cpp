#include "ui/logic/layout/ListCursor.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A list drawn as a string, one letter a row: 'i' a row that can be current, anything else one
// that cannot ('h' a header, 'b' a banner, 's' a spacer); every row 100 high unless `heights`
// says otherwise.
struct DrawnList {
    std::string kinds;
    std::vector<int> heights;
    std::vector<int> tops;

    DrawnList(std::string k, std::vector<int> h = {})
        : kinds(std::move(k))
        , heights(std::move(h))
    {
        heights.resize(kinds.size(), 100);
        int top = 0;
        for (int height : heights) {
            tops.push_back(top);
            top += height;
        }
    }
    ListCursor::Rows rows() const
    {
        return {int(kinds.size()), [this](int row) { return kinds[std::size_t(row)] == 'i'; },
                [this](int row) { return tops[std::size_t(row)]; }};
    }
};

using CursorStep = ListCursor::Step;

} // namespace

TEST(ListCursorSteps, KeysStepOverRowsThatCannotBeCurrentAndStopAtTheEnds)
{
    struct Case {
        const char *kinds;
        int current;
        ListCursor::Step step;
        int expected;
    };
    const Case cases[] = {
        {"hbsiiihii", 3, CursorStep::next, 4},     {"hbsiiihii", 5, CursorStep::next, 7}, // over a group's header
        {"hbsiiihii", 7, CursorStep::previous, 5},                                        // and back
        {"hbsiiihii", 3, CursorStep::previous, 3}, // the first item stays: the header card is no stop
        {"hbsiiihii", 8, CursorStep::next, 8},     // the last stays
        {"hbsiiihii", 6, CursorStep::first, 3},    {"hbsiiihii", 4, CursorStep::last, 8},
        {"iiiis", 1, CursorStep::last, 3}, // a spacer at the end
        {"hbs", -1, CursorStep::next, -1}, // nothing can be current
        {"hbs", -1, CursorStep::last, -1},         {"", -1, CursorStep::first, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kinds << " from " << c.current << " step " << int(c.step));
        const DrawnList list(c.kinds);
        EXPECT_EQ(ListCursor::next(list.rows(), c.current, c.step, 300, 0), c.expected);
    }
}

TEST(ListCursorSteps, WithNoneCurrentYetAKeyStartsAtTheRowsInView)
{
    const DrawnList list("hbsiiihiiii");
    // Arrows and page keys take the first row in view that can be current, without moving on.
    EXPECT_EQ(ListCursor::next(list.rows(), -1, CursorStep::next, 300, 0), 3);
    EXPECT_EQ(ListCursor::next(list.rows(), -1, CursorStep::pageDown, 300, 4), 4);
    EXPECT_EQ(ListCursor::next(list.rows(), -1, CursorStep::previous, 300, 6), 7);
    // Past the last row that can be current: the last one.
    const DrawnList tail("iiihh");
    EXPECT_EQ(ListCursor::next(tail.rows(), -1, CursorStep::pageUp, 300, 4), 2);
    // Home and End go to the ends whatever is in view.
    EXPECT_EQ(ListCursor::next(list.rows(), -1, CursorStep::last, 300, 4), 10);
    EXPECT_EQ(ListCursor::next(list.rows(), -1, CursorStep::first, 300, 8), 3);
    // A row that can no longer be current (the rows changed under it) counts as none.
    EXPECT_EQ(ListCursor::next(list.rows(), 6, CursorStep::next, 300, 5), 5);
}

TEST(ListCursorSteps, PageKeysMoveByTheViewsHeightOverRowsOfAnyHeight)
{
    struct Case {
        const char *kinds;
        std::vector<int> heights;
        int current;
        ListCursor::Step step;
        int page;
        int expected;
    };
    const Case cases[] = {
        // Rows 100 high, a view of 350: three rows on.
        {"iiiiiiiiii", {}, 0, CursorStep::pageDown, 350, 3},
        {"iiiiiiiiii", {}, 7, CursorStep::pageUp, 350, 4},
        // Near the end: the last row; at the end: it stays.
        {"iiiiiiiiii", {}, 8, CursorStep::pageDown, 350, 9},
        {"iiiiiiiiii", {}, 9, CursorStep::pageDown, 350, 9},
        {"iiiiiiiiii", {}, 1, CursorStep::pageUp, 350, 0},
        // A header where the page ends: the item before it.
        {"iiihiiii", {}, 0, CursorStep::pageDown, 300, 2},
        {"iiiihiii", {}, 7, CursorStep::pageUp, 300, 5},
        // A row taller than the view: the next row all the same, never no move.
        {"iiii", {900, 100, 100, 100}, 0, CursorStep::pageDown, 300, 1},
        {"iiii", {100, 900, 100, 100}, 2, CursorStep::pageUp, 300, 1},
        // Only headers within the page: on to the first item after them.
        {"ihhhhi", {}, 0, CursorStep::pageDown, 250, 5},
        // Tall and short rows: as far as the view reaches.
        {"iiiiii", {40, 40, 300, 40, 40, 40}, 0, CursorStep::pageDown, 400, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kinds << " from " << c.current << " step " << int(c.step) << " page "
                                        << c.page);
        const DrawnList list(c.kinds, c.heights);
        EXPECT_EQ(ListCursor::next(list.rows(), c.current, c.step, c.page, 0), c.expected);
    }
}

TEST(ListCursorRemoval, TheRowAfterTheRemovedOneTakesItsPlaceElseTheOneBefore)
{
    struct Case {
        const char *kinds;
        int removed;
        int expected;
    };
    const Case cases[] = {
        {"iiii", 1, 2},  // the next row
        {"iiii", 0, 1},  // the first: the next too
        {"iiii", 3, 2},  // the last: the one before
        {"iihii", 1, 3}, // over a row that cannot be current
        {"iiihh", 2, 1}, // nothing after it can be: the one before
        {"hih", 1, -1},  // the only row that could be
        {"i", 0, -1},    {"", 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kinds << " removing " << c.removed);
        const DrawnList list(c.kinds);
        EXPECT_EQ(ListCursor::neighbour(list.rows(), c.removed), c.expected);
    }
}

TEST(ListCursorRemoval, OnceListedAnewTheRowFollowedWhereItStandsElseTheRemovedRowsPlace)
{
    struct Case {
        const char *what;
        const char *kinds; // the rows as listed anew
        int found, removedAt;
        int expected;
    };
    const Case cases[] = {
        {"the neighbour, where it stands now", "iiii", 2, 1, 2},
        {"the neighbour moved up", "iiii", 0, 2, 0},
        {"not listed: the row in the removed one's place", "iiii", -1, 1, 1},
        {"... past the end: the last", "iii", -1, 5, 2},
        {"... on a row that cannot be current: the next one", "ihii", -1, 1, 2},
        {"found on a row that cannot be current: as not listed", "ihii", 1, 3, 3},
        {"nothing listed yet", "", -1, 1, -1},
        {"only the empty-folder text", "h", -1, 0, -1},
    };
    for (const Case &c : cases) {
        const DrawnList list(c.kinds);
        EXPECT_EQ(ListCursor::afterRemoval(list.rows(), c.found, c.removedAt), c.expected) << c.what;
    }
}
