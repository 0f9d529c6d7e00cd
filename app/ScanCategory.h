#pragma once

#include "core/model/CleanupItem.h"

#include <vector>

// The one switch from a category to its scan. Runs on the calling (background) thread,
// keeps no state and never fails; the screens that are not scans give an empty list.
std::vector<CleanupItem> scanCategory(Category category);
