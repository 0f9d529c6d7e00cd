#include "app/Report.h"
#include "app/ScanCategory.h"

#include <gtest/gtest.h>

namespace {
CleanupItem item(std::string id, Category category, std::string title, std::int64_t size, Safety safety,
                 bool stale = false)
{
    CleanupItem i;
    i.id = std::move(id);
    i.category = category;
    i.title = std::move(title);
    i.size = size;
    i.safety = safety;
    i.isStale = stale;
    return i;
}
} // namespace

TEST(Report, PrintsEveryCategoryInOrderWithItemsLargestFirst)
{
    const std::vector<CleanupItem> items{
        item("a", Category::projects, "first equal", 2'000'000, Safety::safe, true),
        item("b", Category::caches, "npm", 1'500'000, Safety::safe),
        item("c", Category::projects, "bigger", 3'000'000, Safety::caution),
        item("d", Category::projects, "second equal", 2'000'000, Safety::review),
        item("e", Category::largeFiles, "huge", 1'234'567'890'123, Safety::review),
    };
    const std::string expected = "Disk: 1.5 GB free of 2 TB\n"
                                 "\n"
                                 "== Developer Caches \u2014 1.5 MB\n"
                                 "  1.5 MB     Safe     npm\n"
                                 "\n"
                                 "== Project Junk \u2014 7 MB\n"
                                 "  3 MB       Caution  bigger\n"
                                 "  2 MB       Safe     first equal [stale]\n"
                                 "  2 MB       Review   second equal\n"
                                 "\n"
                                 "== Simulators & SDKs \u2014 Zero KB\n\n"
                                 "== System Junk \u2014 Zero KB\n\n"
                                 "== Applications \u2014 Zero KB\n\n"
                                 "== iCloud Downloads \u2014 Zero KB\n\n"
                                 "== Duplicates \u2014 Zero KB\n\n"
                                 "== Large & Old Files \u2014 1.23 TB\n"
                                 "  1.23 TB    Review   huge\n"
                                 "\n"
                                 "Safe: 3.5 MB\n"
                                 "Caution: 3 MB\n"
                                 "Review: 1.23 TB\n";
    EXPECT_EQ(Report::text(items, DiskInfo{2'000'000'000'000, 1'500'000'000, 1'500'000'000}), expected);
}

TEST(Report, OnlyTheExactArgumentSelectsReportMode)
{
    struct Case {
        std::vector<const char *> argv;
        bool report;
    };
    const Case cases[] = {
        {{"sorvane", "--report"}, true},   {{"sorvane", "-x", "--report", "y"}, true},
        {{"sorvane", "--reports"}, false}, {{"sorvane", "x--report"}, false},
        {{"sorvane", "--report="}, false}, {{"sorvane"}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Report::requested(static_cast<int>(c.argv.size()), c.argv.data()), c.report) << c.argv.back();
}

TEST(ScanCategory, ScreensThatAreNotScansGiveNothing)
{
    for (Category c : {Category::overview, Category::spaceMap, Category::settings})
        EXPECT_TRUE(scanCategory(c).empty());
}
