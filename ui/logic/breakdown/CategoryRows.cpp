/*
 * Folds each category's items into a row with their count and summed size; walking the map yields
 * the rows in ascending key order.
 */
#include "ui/logic/breakdown/CategoryRows.h"

std::vector<CategoryRow> categoryRows(const std::map<Category, std::vector<CleanupItem>> &byCategory)
{
    std::vector<CategoryRow> rows;
    rows.reserve(byCategory.size());
    for (const auto &[category, items] : byCategory) {
        CategoryRow row{category, static_cast<int>(items.size()), 0};
        for (const CleanupItem &item : items)
            row.size += item.size;
        rows.push_back(row);
    }
    return rows;
}
