#include "ui/logic/confirm/BreakdownRows.h"

#include <algorithm>
#include <map>

std::vector<CategoryRow> BreakdownRows::of(const std::vector<CleanupItem> &items)
{
    // The grouping iterates in category order, which the stable sort keeps for equal sizes.
    std::map<Category, std::vector<CleanupItem>> byCategory;
    for (const CleanupItem &item : items)
        byCategory[item.category].push_back(item);
    std::vector<CategoryRow> rows = categoryRows(byCategory);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CategoryRow &a, const CategoryRow &b) { return a.size > b.size; });
    return rows;
}
