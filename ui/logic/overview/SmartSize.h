#pragma once

#include "core/model/CleanupItem.h"

#include <cstdint>
#include <vector>

namespace Overview {

// What the Smart Clean button stands for: the safe items of the developer caches, projects,
// simulators and system junk. Unlike the selection Smart Clean makes, it counts project items
// whether or not they are stale, so the figure can exceed what the confirmation then lists.
std::int64_t smartSize(const std::vector<CleanupItem> &items);

// The button works only once no category is still scanning and there is something to free.
bool smartCleanEnabled(bool scanning, std::int64_t smartSize);

} // namespace Overview
