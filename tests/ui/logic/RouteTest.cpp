/*
 * Checks what the window shows for a selected route: which page, whether the clean bar is there,
 * the title, and which sidebar row is marked. One table runs each route through all five
 * functions, so a new category needs a row here with its expected answers. A separate test covers
 * when a rescan may start.
 */
#include "ui/logic/window/Route.h"

#include <gtest/gtest.h>

namespace {

TEST(RouteTest, EveryRouteHasItsPageBarTitleAndHighlight)
{
    using Page = Route::Page;
    struct Case {
        std::optional<Category> route;
        Page page;
        bool cleanBar;
        const char *title;
        std::optional<Category> highlighted;
        bool settingsRow;
    };
    // No route and the overview route open the same page, but only the latter highlights a row.
    // Settings highlights no category and reports its own row as selected instead. Space Map and
    // Settings are the two pages without the clean bar.
    const Case cases[] = {
        {std::nullopt, Page::overview, true, "Overview", std::nullopt, false},
        {Category::overview, Page::overview, true, "Overview", Category::overview, false},
        {Category::spaceMap, Page::spaceMap, false, "Space Map", Category::spaceMap, false},
        {Category::settings, Page::settings, false, "Settings", std::nullopt, true},
        {Category::caches, Page::category, true, "Developer Caches", Category::caches, false},
        {Category::projects, Page::category, true, "Project Junk", Category::projects, false},
        {Category::simulators, Page::category, true, "Simulators & SDKs", Category::simulators, false},
        {Category::systemJunk, Page::category, true, "System Junk", Category::systemJunk, false},
        {Category::apps, Page::category, true, "Applications", Category::apps, false},
        {Category::icloud, Page::category, true, "iCloud Downloads", Category::icloud, false},
        {Category::duplicates, Page::category, true, "Duplicates", Category::duplicates, false},
        {Category::largeFiles, Page::category, true, "Large & Old Files", Category::largeFiles, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(Route::page(c.route), c.page);
        EXPECT_EQ(Route::hasCleanBar(c.route), c.cleanBar);
        EXPECT_EQ(Route::windowTitle(c.route), c.title);
        EXPECT_EQ(Route::highlightedRow(c.route), c.highlighted);
        EXPECT_EQ(Route::settingsRowSelected(c.route), c.settingsRow);
    }
}

TEST(RouteTest, RescanWaitsForScanAndClean)
{
    // Either activity alone is enough to block a rescan.
    EXPECT_TRUE(rescanEnabled(false, false));
    EXPECT_FALSE(rescanEnabled(true, false));
    EXPECT_FALSE(rescanEnabled(false, true));
    EXPECT_FALSE(rescanEnabled(true, true));
}

} // namespace
