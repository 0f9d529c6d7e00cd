#pragma once

#include "core/model/CleanupItem.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The totals, lists and picks the model derives from its items, as plain functions.
// Nothing is cached: each call is one pass over the items.
namespace ItemQueries {

// The categories whose safe items Smart Clean picks (projects only when stale).
bool isSmartCleanCategory(Category category);
// Whether Smart Clean (and the preselection of a scan) picks this item.
bool isSmartCleanPick(const CleanupItem &item);

// Stable-sorted by size, larger first: equal sizes keep their order.
std::vector<CleanupItem> largestFirst(std::vector<CleanupItem> items);

std::vector<CleanupItem> itemsIn(const std::vector<CleanupItem> &items, Category category);
std::int64_t total(const std::vector<CleanupItem> &items, Category category);
std::int64_t total(const std::vector<CleanupItem> &items, Safety safety);
std::int64_t reclaimable(const std::vector<CleanupItem> &items);
std::vector<CleanupItem> selectedItems(const std::vector<CleanupItem> &items, const std::set<std::string> &selection);
std::vector<CleanupItem> biggestWins(const std::vector<CleanupItem> &items);
std::set<std::string> smartCleanSelection(const std::vector<CleanupItem> &items);

// What one arriving category adds: the items that are not excluded, in their order, and the
// ids to preselect among them.
struct Merge {
    std::vector<CleanupItem> kept;
    std::vector<std::string> preselected;
};
Merge merge(const std::vector<CleanupItem> &arrived, Category category, bool preselectSafe);

} // namespace ItemQueries
