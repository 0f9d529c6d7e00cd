#include "ui/logic/components/KeyboardFocus.h"

#include <gtest/gtest.h>

// A ring follows the keyboard: Tab and the like bring it, a click takes it away, and a menu that
// closes or a window that comes back hands the focus back as it was (the window's flag that the
// keyboard moved the focus stays set once it is, so it cannot tell).
TEST(KeyboardFocusRule, TheReasonForTheFocusDecidesUnlessTheSameFocusComesBack)
{
    struct Case {
        bool before;
        Qt::FocusReason reason;
        bool windowKeyboard;
        bool expected;
    };
    const Case cases[] = {
        {false, Qt::TabFocusReason, true, true},
        {false, Qt::BacktabFocusReason, true, true},
        {true, Qt::MouseFocusReason, true, false},
        {false, Qt::OtherFocusReason, true, true}, // handed back by a sheet that closed
        {false, Qt::OtherFocusReason, false, false},
        {false, Qt::PopupFocusReason, true, false}, // a context menu closed after a click
        {true, Qt::PopupFocusReason, true, true},
        {false, Qt::ActiveWindowFocusReason, true, false},
        {true, Qt::ActiveWindowFocusReason, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << c.before << ", reason " << c.reason << ", keyboard "
                                        << c.windowKeyboard);
        EXPECT_EQ(KeyboardFocus::afterFocusIn(c.before, c.reason, c.windowKeyboard), c.expected);
    }
}
