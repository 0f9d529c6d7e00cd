#include "ui/logic/category/ItemRowText.h"
#include "ui/logic/category/BlockedBanner.h"
#include "ui/logic/category/LocationLine.h"
#include "ui/logic/text/RelativeDate.h"

#include <gtest/gtest.h>

TEST(ItemRowText, StaleTextByCategory)
{
    EXPECT_EQ(staleTagText(Category::apps), "Unused 3+ months");
    EXPECT_EQ(staleTagText(Category::largeFiles), "Untouched 3+ months");
    for (Category other : {Category::caches, Category::projects, Category::simulators, Category::systemJunk,
                           Category::icloud, Category::duplicates})
        EXPECT_EQ(staleTagText(other), "Not used in 30+ days");
}

TEST(ItemRowText, ActionTextByKind)
{
    using K = CleanAction::Kind;
    EXPECT_EQ(actionTagText(K::delete_), "Delete permanently");
    EXPECT_EQ(actionTagText(K::trash), "Move to Trash");
    EXPECT_EQ(actionTagText(K::evict), "Remove download (keep in iCloud)");
    EXPECT_EQ(actionTagText(K::command), "Run cleanup tool");
    EXPECT_EQ(actionTagText(K::adminDelete), "Delete (admin password)");
    EXPECT_EQ(actionTagText(K::combo), "Uninstall");
}

TEST(ItemRowText, DetailsCutAtFiveLines)
{
    struct Case {
        std::size_t count;
        bool expanded;
        DetailsShown shown;
    };
    for (const Case &c :
         {Case{0, false, {0, ""}}, Case{4, false, {4, ""}}, Case{4, true, {4, ""}}, Case{5, false, {3, "Show all 5"}},
          Case{5, true, {5, "Show less"}}, Case{12, false, {3, "Show all 12"}}}) {
        EXPECT_EQ(detailsShown(c.count, c.expanded), c.shown) << c.count << " " << c.expanded;
    }
}

TEST(ItemRowText, BarFractionGuardsAgainstASmallLargest)
{
    EXPECT_DOUBLE_EQ(barFraction(100, 100.0), 1.0);
    EXPECT_DOUBLE_EQ(barFraction(50, 100.0), 0.5);
    // A page whose largest item is empty divides by 1, never by 0.
    EXPECT_DOUBLE_EQ(barFraction(0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(barFraction(3, 0.0), 3.0);
    EXPECT_DOUBLE_EQ(barFraction(0, 1.0), 0.0);
}

TEST(ItemRowText, LastUsedSuffixFollowsThePathOnlyForAKnownDate)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const struct {
        QDateTime lastUsed;
        const char *suffix;
    } cases[] = {
        {QDateTime(), ""}, // no date: the path stands alone, no dangling "· used"
        {now.addSecs(-30), "\u00B7 used now"},
        {now.addSecs(-2 * 3'600), "\u00B7 used 2 hours ago"},
        {now.addDays(-1), "\u00B7 used yesterday"},
        {now.addDays(-20), "\u00B7 used 2 weeks ago"},
        {now.addDays(-95), "\u00B7 used 3 months ago"},
        {now.addDays(-400), "\u00B7 used last year"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lastUsedSuffix(relativeDate(c.lastUsed, now)), QString::fromUtf8(c.suffix))
            << c.lastUsed.toString(Qt::ISODate).toStdString();
}

TEST(BlockedBannerText, NamesInBoldAndTheFirstFoldersPermission)
{
    FolderAccess desktop{"Desktop", "/h/Desktop", FolderAccess::Permission::filesAndFolders, false, {}};
    FolderAccess mail{"Mail", "/h/Library/Mail", FolderAccess::Permission::fullDiskAccess, false, {}};
    EXPECT_EQ(BlockedBanner::message({desktop, mail}),
              QString::fromUtf8("Not scanned: **Desktop, Mail** \u2014 Sorvane doesn't have permission. Results here "
                                "may be incomplete."));
    EXPECT_EQ(BlockedBanner::allowPermission({desktop, mail}), FolderAccess::Permission::filesAndFolders);
    EXPECT_EQ(BlockedBanner::allowPermission({mail, desktop}), FolderAccess::Permission::fullDiskAccess);
    EXPECT_FALSE(BlockedBanner::allowPermission({}).has_value());
}
