#pragma once

#include "core/model/CleanupItem.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Gallery {

// An item as a scan would find it, for pictures: shown under "~/<title>", and cleaned (if a
// scene ever ran it) from a place that does not exist.
inline CleanupItem sampleItem(std::string id, Category category, std::string title, Safety safety, std::int64_t size,
                              bool stale = false, std::string explanation = {})
{
    CleanupItem item;
    item.id = std::move(id);
    item.category = category;
    item.title = std::move(title);
    item.path = "~/" + item.title;
    item.safety = safety;
    item.size = size;
    item.isStale = stale;
    item.explanation = std::move(explanation);
    item.action = CleanAction::remove({"/nonexistent/" + item.id});
    return item;
}

} // namespace Gallery
