/*
 * Pins down the plain-text report and the command-line switch that asks for it. Report::text turns
 * a flat list of items and the disk figures into one string: a disk line, a section for each of
 * eight categories and a total for each safety level. The expected text is compared byte for byte,
 * so a change of spacing, rounding or order shows up here.
 */
#include "app/Report.h"
#include "app/ScanCategory.h"

#include <algorithm>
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
    // The items are given out of order on purpose. Project Junk must sort them as 3, 2 and 2 MB,
    // and the two equal ones keep the order they came in.
    const std::vector<CleanupItem> items{
        item("a", Category::projects, "first equal", 2'000'000, Safety::safe, true),
        item("b", Category::caches, "npm", 1'500'000, Safety::safe),
        item("c", Category::projects, "bigger", 3'000'000, Safety::caution),
        item("d", Category::projects, "second equal", 2'000'000, Safety::review),
        item("e", Category::largeFiles, "huge", 1'234'567'890'123, Safety::review),
    };
    // Sections add up by category, Project Junk being 3 + 2 + 2 = 7 MB, and the last lines by
    // safety: Safe is 2 + 1.5 = 3.5 MB. Review adds 2 MB to the huge file, which is lost in
    // rounding to 1.23 TB. A category without items still gets its heading.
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

TEST(Report, TitlesCannotForgeLinesOrCarryInvalidText)
{
    struct Case {
        std::string title;
        std::string shown;
    };
    // Each control character, including DEL and the two-byte U+0085, becomes one question mark,
    // while each invalid byte becomes U+FFFD. Valid text such as accents, a no-break space or an
    // emoji passes unchanged.
    const std::vector<Case> cases{
        {"evil\n== Duplicates \u2014 9 TB\n  9 TB       Safe     fake",
         "evil?== Duplicates \u2014 9 TB?  9 TB       Safe     fake"},
        {"tab\tcr\rdel\x7f esc\x1b[31m", "tab?cr?del? esc?[31m"},
        {"c1 \xc2\x85 next line", "c1 ? next line"},
        {"bad \xff\xfe bytes", "bad \xef\xbf\xbd\xef\xbf\xbd bytes"},
        {"caf\xc3\xa9 \xc2\xa0nbsp \xf0\x9f\x93\xa6", "caf\xc3\xa9 \xc2\xa0nbsp \xf0\x9f\x93\xa6"},
    };
    for (const Case &c : cases) {
        const std::string report = Report::text({item("x", Category::caches, c.title, 2'000'000, Safety::safe)}, {});
        EXPECT_NE(report.find("  2 MB       Safe     " + c.shown + "\n"), std::string::npos) << c.shown;
        // Counts the lines, so a title that broke one would show: 2 for the disk line and its
        // blank, 8 * 2 for headings and their blanks, 1 item and 3 totals, 22 in all.
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2 + 8 * 2 + 1 + 3) << c.shown;
    }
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
    // These arrays have no closing null pointer, unlike the argv of main, so the count is the one
    // bound the search may rely on.
    for (const Case &c : cases)
        EXPECT_EQ(Report::requested(static_cast<int>(c.argv.size()), c.argv.data()), c.report) << c.argv.back();
}

TEST(ScanCategory, ScreensThatAreNotScansGiveNothing)
{
    for (Category c : {Category::overview, Category::spaceMap, Category::settings})
        EXPECT_TRUE(scanCategory(c).empty());
}
