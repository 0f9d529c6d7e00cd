#pragma once

#include "core/model/CleanupItem.h"
#include "ui/logic/breakdown/CategoryRows.h"

#include <vector>

// The chips above the confirm page's cards: one row per category of the items, with how many
// items it holds and their summed size, largest first. Equal sizes go in sidebar order, so the
// chips never swap places between two redraws.
namespace BreakdownRows {

std::vector<CategoryRow> of(const std::vector<CleanupItem> &items);

} // namespace BreakdownRows
