#pragma once

#include "core/model/Category.h"
#include "core/model/CleanupItem.h"

#include <cstddef>
#include <vector>

// The items a category page lists, largest first, as pointers into the model's own list: a page
// of tens of thousands of items copies none of them. The page refreshes the pointers whenever
// the model's list changes (see CategoryView).
using PageItems = std::vector<const CleanupItem *>;

// The positions in `all` of the category's items, largest first; items of equal size keep their
// order in `all` (the order of AppModel::items(in:)).
std::vector<std::size_t> pageOrder(const std::vector<CleanupItem> &all, Category category);

// Pointers to `all`'s items at `order`.
PageItems pageItemsAt(const std::vector<CleanupItem> &all, const std::vector<std::size_t> &order);

// Pointers to every item of `items`, in order.
PageItems pageItemsOf(const std::vector<CleanupItem> &items);
