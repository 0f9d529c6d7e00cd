#pragma once

#include "core/model/Category.h"
#include "core/model/CleanupItem.h"

#include <cstdint>
#include <map>
#include <vector>

// One category of a breakdown: how many items and how many bytes.
struct CategoryRow {
    Category category = Category::caches;
    int count = 0;
    std::int64_t size = 0;

    bool operator==(const CategoryRow &) const = default;
};

// One row per entry of the grouping, in the grouping's own order (an empty list gives a row
// of zeros). Nothing is sorted here: callers that want an order sort the rows themselves.
std::vector<CategoryRow> categoryRows(const std::map<Category, std::vector<CleanupItem>> &byCategory);
