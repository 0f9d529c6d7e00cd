#include "ui/logic/confirm/BreakdownRows.h"

#include "ui/logic/confirm/ByteSum.h"

#include <algorithm>
#include <map>

std::vector<BreakdownRows::Row> BreakdownRows::of(const std::vector<CleanupItem> &items)
{
    std::map<Category, Row> byCategory;
    for (const CleanupItem &item : items) {
        Row &row = byCategory[item.category];
        row.category = item.category;
        ++row.count;
        row.size = ByteSum::add(row.size, item.size);
    }
    std::vector<Row> rows;
    for (const auto &[category, row] : byCategory)
        rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.size > b.size; });
    return rows;
}
