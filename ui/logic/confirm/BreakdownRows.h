#pragma once

#include "core/model/Category.h"
#include "core/model/CleanupItem.h"

#include <cstdint>
#include <vector>

// The chips above the confirm page's cards: one row per category of the items, with how many
// items it holds and their summed size, largest first. Equal sizes go in sidebar order, so the
// chips never swap places between two redraws.
namespace BreakdownRows {

struct Row {
    Category category = Category::caches;
    int count = 0;
    std::int64_t size = 0;
    bool operator==(const Row &) const = default;
};

std::vector<Row> of(const std::vector<CleanupItem> &items);

} // namespace BreakdownRows
