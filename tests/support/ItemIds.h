#pragma once

#include "core/model/CleanupItem.h"

#include <algorithm>
#include <string>
#include <vector>

// The ids of `items`, in their order.
inline std::vector<std::string> ids(const std::vector<CleanupItem> &items)
{
    std::vector<std::string> result;
    for (const CleanupItem &item : items)
        result.push_back(item.id);
    return result;
}

// The ids of `items`, sorted: for scans whose order is not what a test checks.
inline std::vector<std::string> sortedIds(const std::vector<CleanupItem> &items)
{
    std::vector<std::string> result = ids(items);
    std::sort(result.begin(), result.end());
    return result;
}

// The item of `items` with the id `id`; none when there is none.
inline const CleanupItem *itemWithId(const std::vector<CleanupItem> &items, const std::string &id)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const CleanupItem &i) { return i.id == id; });
    return found == items.end() ? nullptr : &*found;
}
