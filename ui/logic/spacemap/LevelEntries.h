#pragma once

#include "app/MapNode.h"
#include "core/model/DiskInfo.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the Space Map page shows of one level, derived afresh from the model's listing.
namespace LevelEntries {

// The key the model files a level under: the folder's path, "" for the top level.
std::string levelKey(const std::optional<std::filesystem::path> &current);

// Positions in `listing` of the entries to show, biggest first: dot-named entries are left out
// unless `showHidden`, and an unmeasured entry counts as -1 so it sorts after measured entries
// of 0 bytes. The sort is stable, so equal sizes keep the listing's order. Positions rather
// than copies, because a level can hold a hundred thousand entries and is derived per frame.
std::vector<std::size_t> visibleOrder(const std::vector<MapNode> &listing, bool showHidden);

// The entries of `visibleOrder`, copied out in that order; none when the level is not listed.
std::vector<MapNode> visibleEntries(const std::vector<MapNode> *listing, bool showHidden);

// Sum of the shown sizes, an unmeasured entry counting 0.
std::int64_t levelTotal(const std::vector<MapNode> &entries);

// The header's figure: the volume's used space at the top level, else the level total.
std::int64_t headerTotal(bool atTop, const DiskInfo &disk, std::int64_t levelTotal);

// What 100 % of a row's share stands for; never below 1.
std::int64_t levelDenominator(bool atTop, const DiskInfo &disk, std::int64_t levelTotal);

// Entries still waiting for a size: unmeasured and neither blocked nor another app's data.
int pendingCount(const std::vector<MapNode> &entries);

// Whether an entry is waiting for its measurement (see pendingCount).
bool isPending(const MapNode &node);
// The same, had the entry the size `size` (absent: not measured).
bool isPending(const MapNode &node, const std::optional<std::int64_t> &size);

} // namespace LevelEntries
