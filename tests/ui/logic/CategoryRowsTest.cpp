/*
 * Checks that each category's items become one row with their count and total size, including a
 * group without items and a total too large for 32 bits.
 */
#include "ui/logic/breakdown/CategoryRows.h"

#include <gtest/gtest.h>

namespace {

CleanupItem item(Category category, std::int64_t size)
{
    CleanupItem i;
    i.id = "x";
    i.category = category;
    i.size = size;
    return i;
}

TEST(CategoryRowsTest, OneRowPerGroupWithCountAndSummedSize)
{
    EXPECT_TRUE(categoryRows({}).empty());

    // The map sorts by Category, so the order written here has no effect. A negative size is
    // summed as it is: 8'000'000'000'000 - 5 = 7'999'999'999'995.
    const std::map<Category, std::vector<CleanupItem>> groups{
        {Category::caches,
         {item(Category::caches, 1'000), item(Category::caches, 2'000), item(Category::caches, 3'000)}},
        {Category::apps, {}},
        {Category::largeFiles, {item(Category::largeFiles, -5), item(Category::largeFiles, 8'000'000'000'000)}},
    };
    const std::vector<CategoryRow> expected{
        {Category::caches, 3, 6'000},
        {Category::apps, 0, 0},
        {Category::largeFiles, 2, 7'999'999'999'995},
    };
    EXPECT_EQ(categoryRows(groups), expected);
}

} // namespace
