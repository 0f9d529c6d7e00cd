#pragma once

#include "core/model/CleanupItem.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// Every location a cleanup item touches, so Space Map rows can say they are cleanable.
namespace CleanableItems {

// Path string (exact, not standardised) -> position in `items` of the item whose action touches
// it; when several items touch one path the later item wins. Tool commands touch no path.
std::unordered_map<std::string, std::size_t> cleanableItems(const std::vector<CleanupItem> &items);

} // namespace CleanableItems
