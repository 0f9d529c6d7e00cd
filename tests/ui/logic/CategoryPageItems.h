/*
 * Builds cleanup items from the few fields the page tests vary, and reads ids back so that results
 * compare as plain lists.
 */
#pragma once

#include "core/model/CleanupItem.h"

#include <string>
#include <vector>

// Small items for the category page's table tests.
inline CleanupItem pageItem(std::string id, std::int64_t size, Safety safety = Safety::safe, bool stale = false,
                            Category category = Category::caches)
{
    CleanupItem item;
    item.id = std::move(id);
    item.category = category;
    // Copies item.id, since id has been moved from and its content is no longer specified.
    item.title = item.id;
    item.size = size;
    item.safety = safety;
    item.isStale = stale;
    item.action = CleanAction::remove({"/home/a/" + item.id});
    return item;
}

inline std::vector<std::string> idsOf(const std::vector<CleanupItem> &items)
{
    std::vector<std::string> out;
    for (const CleanupItem &item : items)
        out.push_back(item.id);
    return out;
}
