/*
 * Follows a category page from items to table rows. pageOrder sorts the model's items into page
 * order, safetyGroups splits that page by level, and pageRows turns the groups into a flat list of
 * rows, whose spacing pageRowInsets then looks up by position. Groups and rows refer to items by
 * their index in the page, so the same page list has to be used at each step.
 */
#include "CategoryPageItems.h"
#include "ui/logic/category/CategoryContent.h"
#include "ui/logic/category/PageRows.h"
#include "ui/logic/category/SafetyGroups.h"

#include <gtest/gtest.h>

namespace {
using K = PageRowKind;

std::vector<K> kinds(const std::vector<PageRow> &rows)
{
    std::vector<K> out;
    for (const PageRow &row : rows)
        out.push_back(row.kind);
    return out;
}
} // namespace

TEST(CategoryPageRows, ContentFollowsItemsThenScanning)
{
    struct Case {
        bool hasItems;
        bool scanning;
        CategoryContent expected;
    };
    // Items win over a running scan: the list shows as soon as there is one item, and the scanning
    // and empty states are told apart only without items.
    for (const Case &c : {Case{false, true, CategoryContent::scanning}, Case{false, false, CategoryContent::empty},
                          Case{true, true, CategoryContent::list}, Case{true, false, CategoryContent::list}}) {
        EXPECT_EQ(categoryContent(c.hasItems, c.scanning), c.expected) << c.hasItems << c.scanning;
    }
    EXPECT_EQ(scanningLabel(Category::caches), QString::fromUtf8("Scanning developer caches\u2026"));
    EXPECT_EQ(scanningLabel(Category::simulators), QString::fromUtf8("Scanning simulators & sdks\u2026"));
}

TEST(CategoryPageRows, MaxSizeIsTheLargestOrOneWithoutItemsAndZeroStaysZero)
{
    // Without items the result is 1, not 0, while a page whose items are all empty keeps a true 0.
    // A caller that divides by this value has to handle that 0 itself.
    EXPECT_EQ(pageMaxSize({}), 1.0);
    using V = std::vector<CleanupItem>;
    EXPECT_EQ(pageMaxSize(pageItemsOf(V{pageItem("a", 7'000'000'000), pageItem("b", 3)})), 7e9);
    EXPECT_EQ(pageMaxSize(pageItemsOf(V{pageItem("a", 0), pageItem("b", 0)})), 0.0);
}

TEST(CategoryPageRows, PageOrderIsLargestFirstWithTiesInModelOrder)
{
    const std::vector<CleanupItem> all{pageItem("a", 5), pageItem("other", 100, Safety::safe, false, Category::apps),
                                       pageItem("b", 9), pageItem("c", 5), pageItem("d", 9)};
    const auto order = pageOrder(all, Category::caches);
    // These are indexes into the whole model, not into the filtered category. The sizes at 0, 2, 3
    // and 4 are 5, 9, 5 and 9, so both nines come first, 2 before 4, then the fives, 0 before 3.
    // The larger item at 1 belongs to another category.
    EXPECT_EQ(order, (std::vector<std::size_t>{2, 4, 0, 3}));
    const PageItems items = pageItemsAt(all, order);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->id, "b");
    EXPECT_EQ(items[3]->id, "c");
    EXPECT_TRUE(pageOrder(all, Category::icloud).empty());
}

TEST(CategoryPageRows, GroupsKeepPageOrderAndLeaveOutEmptyLevels)
{
    const std::vector<CleanupItem> items{pageItem("r1", 90, Safety::review), pageItem("s1", 80),
                                         pageItem("r2", 70, Safety::review), pageItem("s2", 60)};
    const auto groups = safetyGroups(pageItemsOf(items));
    // No caution item exists, so that level gets no group and review moves up to index 1. The safe
    // group comes first although the largest item on the page is a review item.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].safety, Safety::safe);
    EXPECT_EQ(groups[0].ids(pageItemsOf(items)), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(groups[0].bytes, 140);
    EXPECT_EQ(groups[1].safety, Safety::review);
    EXPECT_EQ(groups[1].ids(pageItemsOf(items)), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(groups[1].bytes, 160);
}

TEST(CategoryPageRows, AllReviewShowsTheBarThenTheReviewHeaderOnly)
{
    const std::vector<CleanupItem> items{pageItem("a", 3, Safety::review), pageItem("b", 2, Safety::review)};
    const auto rows = pageRows(CategoryContent::list, false, safetyGroups(pageItemsOf(items)));
    EXPECT_EQ(kinds(rows), (std::vector<K>{K::header, K::selectionBar, K::safetyHeader, K::item, K::item}));
    EXPECT_EQ(rows[2].safety, Safety::review);
    EXPECT_EQ(rows[3].item, 0u);
    EXPECT_EQ(rows[4].item, 1u);
}

TEST(CategoryPageRows, ThreeGroupsInSafetyOrderAndTheBannerWithEveryState)
{
    const std::vector<CleanupItem> items{pageItem("r", 9, Safety::review), pageItem("c", 8, Safety::caution),
                                         pageItem("s", 7)};
    const auto rows = pageRows(CategoryContent::list, true, safetyGroups(pageItemsOf(items)));
    EXPECT_EQ(kinds(rows), (std::vector<K>{K::header, K::banner, K::selectionBar, K::safetyHeader, K::item,
                                           K::safetyHeader, K::item, K::safetyHeader, K::item}));
    EXPECT_EQ(rows[3].safety, Safety::safe);
    // The row keeps the item's place in the page: "s" is shown first but is third by size, hence
    // 2.
    EXPECT_EQ(rows[4].item, 2u);
    EXPECT_EQ(rows[5].safety, Safety::caution);
    EXPECT_EQ(rows[7].safety, Safety::review);
    EXPECT_EQ(rows[8].group, 2u);

    // Without a list there is no selection bar, yet the banner still shows when asked for.
    EXPECT_EQ(kinds(pageRows(CategoryContent::scanning, true, {})),
              (std::vector<K>{K::header, K::banner, K::scanning}));
    EXPECT_EQ(kinds(pageRows(CategoryContent::empty, false, {})), (std::vector<K>{K::header, K::empty}));
}

TEST(CategoryPageRows, InsetsCarryThePageSpacing)
{
    const std::vector<CleanupItem> items{pageItem("s", 7), pageItem("r", 6, Safety::review)};
    const auto rows = pageRows(CategoryContent::list, true, safetyGroups(pageItemsOf(items)));
    // header, banner, bar, SAFE, s, REVIEW, r
    EXPECT_EQ(pageRowInsets(rows, 0), (RowInsets{20, 6}));
    EXPECT_EQ(pageRowInsets(rows, 1), (RowInsets{10, 0}));
    EXPECT_EQ(pageRowInsets(rows, 2), (RowInsets{10, 0}));
    EXPECT_EQ(pageRowInsets(rows, 3), (RowInsets{18, 0}));
    EXPECT_EQ(pageRowInsets(rows, 4), (RowInsets{10, 0}));
    // The last row carries the page's bottom space, which is why the whole list is passed in: the
    // item at 4 gets 0 as its second number, the item at 6 gets 20.
    EXPECT_EQ(pageRowInsets(rows, 6), (RowInsets{10, 20}));

    const auto empty = pageRows(CategoryContent::empty, false, {});
    EXPECT_EQ(pageRowInsets(empty, 1), (RowInsets{90, 100}));
}
