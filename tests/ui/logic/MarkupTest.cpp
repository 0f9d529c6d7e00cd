/*
 * Checks how text with double-asterisk marks is split into bold and plain runs, and how the same
 * marks become escaped HTML.
 */
#include "ui/logic/text/Markup.h"

#include <gtest/gtest.h>

TEST(Markup, PairsOfDoubleAsterisksMarkBoldRuns)
{
    using Runs = std::vector<MarkupRun>;
    EXPECT_EQ(markupRuns("**12** of 40 selected · **1.2 GB**"),
              (Runs{{"12", true}, {" of 40 selected · ", false}, {"1.2 GB", true}}));
    EXPECT_EQ(markupRuns("plain"), (Runs{{"plain", false}}));
    EXPECT_EQ(markupRuns(""), Runs{});
    EXPECT_EQ(markupRuns("****"), Runs{});
    // A mark without a partner stays as written.
    EXPECT_EQ(markupRuns("a ** b"), (Runs{{"a ** b", false}}));
    // Marks pair from the left, so the third has no partner and stays as text in the plain run.
    EXPECT_EQ(markupRuns("**a** b **c"), (Runs{{"a", true}, {" b **c", false}}));
}

TEST(Markup, HtmlEscapesEveryRun)
{
    EXPECT_EQ(markupToHtml("**<b>&** <i>"), "<b>&lt;b&gt;&amp;</b> &lt;i&gt;");
}
