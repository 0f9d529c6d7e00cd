#pragma once

#include "core/model/CleanupItem.h"

#include <vector>

namespace Overview {

// One row of "Biggest space hogs" with its bar's share of the largest row.
struct BiggestWinRow {
    CleanupItem item;
    double fraction = 0;
};

// The rows for the model's biggest items (already largest first, at most six). Bars are scaled
// by the first item; when that one is empty every row is, and no row draws a bar.
std::vector<BiggestWinRow> biggestWinRows(const std::vector<CleanupItem> &biggest);

} // namespace Overview
