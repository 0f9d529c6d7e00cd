#include "ui/logic/window/WindowRound.h"
#include "ui/logic/window/RouteFocus.h"

#include <gtest/gtest.h>

namespace {

using Part = WindowRound::Part;

// A window's widgets in the order they were made: Rescan first, the sidebar, Clean, then the
// page's controls (a page is built after the rest and adds its own at the end).
const std::vector<WindowRound::Place> window{
    {Part::toolbar, true},  // 0 Rescan
    {Part::sidebar, true},  // 1
    {Part::cleanBar, true}, // 2 Clean
    {Part::page, true},     // 3 the page's first control
    {Part::page, false},    // 4 a hidden one
    {Part::page, true},     // 5 its last
};

TEST(WindowRoundTest, TabReadsTheSidebarThenTheDetailColumnFromTheTop)
{
    struct Case {
        int from;
        bool forward;
        int expected;
    };
    const Case cases[] = {
        {1, true, 0},   // sidebar → Rescan
        {0, true, 3},   // Rescan → the page
        {3, true, 5},   // over the hidden control
        {5, true, 2},   // the page → Clean
        {2, true, 1},   // Clean → round to the sidebar
        {1, false, 2},  // Backtab the other way
        {3, false, 0},  //
        {-1, true, 1},  // from no stop: the round's start
        {-1, false, 2}, // or its end
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowRound::next(window, c.from, c.forward), c.expected)
            << c.from << (c.forward ? " Tab" : " Backtab");
    EXPECT_EQ(WindowRound::first(window, Part::page), 3);
    EXPECT_EQ(WindowRound::first(window, Part::cleanBar), 2);

    // A page without a stop, with neither Clean nor Rescan to go to: Tab stays in the sidebar.
    const std::vector<WindowRound::Place> bare{{Part::toolbar, false}, {Part::sidebar, true}, {Part::page, false}};
    EXPECT_EQ(WindowRound::next(bare, 1, true), 1);
    EXPECT_EQ(WindowRound::first(bare, Part::page), -1);
    EXPECT_EQ(WindowRound::next({}, -1, true), -1);
}

// The focus must leave a control that is going: on to the page's next stop, else the sidebar;
// never Clean, Rescan or a control that removes something, which nobody went to.
TEST(WindowRoundTest, FocusLeavingAGoingControlNeverFallsToCleanOrRescan)
{
    std::vector<WindowRound::Place> places = window;
    places[3].stop = false; // the first control hides
    EXPECT_EQ(WindowRound::next(places, 3, true, true), 5);
    places[5].stop = false; // the last one
    EXPECT_EQ(WindowRound::next(places, 5, true, true), 1);
    EXPECT_EQ(WindowRound::next(places, 5, true, false), 2); // where Tab would go

    // Nor to a control of the page whose press removes something (Smart Clean, "Free it now"),
    // which Tab still reaches.
    places = window;
    places[4] = {Part::page, true, true};
    places[3].stop = false;
    EXPECT_EQ(WindowRound::next(places, 3, true, true), 5);
    EXPECT_EQ(WindowRound::next(places, 3, true, false), 4);
}

TEST(RouteFocusTest, TheNewPageTakesTheFocusFromWhatGoesWithTheOldOne)
{
    using Holder = RouteFocus::Holder;
    using Move = RouteFocus::Move;
    struct Case {
        Holder holder;
        bool cleanBarStays;
        Move expected;
    };
    const Case cases[] = {
        {Holder::page, true, Move::enterPage},
        {Holder::page, false, Move::enterPage},
        {Holder::nothing, true, Move::enterPage},
        {Holder::sheet, true, Move::enterPageWhenSheetCloses},
        // The sidebar's own keys and clicks change pages and keep the focus.
        {Holder::sidebar, true, Move::stay},
        {Holder::toolbar, false, Move::stay},
        // Clean keeps it while it stays; hidden with its bar, it hands it to the page.
        {Holder::cleanBar, true, Move::stay},
        {Holder::cleanBar, false, Move::enterPage},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RouteFocus::after(c.holder, c.cleanBarStays), c.expected)
            << static_cast<int>(c.holder) << " " << c.cleanBarStays;
}

} // namespace
