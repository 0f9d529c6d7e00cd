/*
 * Pairs each item with its size as a share of the first one's: 10 GB and 5 GB give 1.0 and 0.5.
 */
#include "ui/logic/overview/BiggestWinRows.h"

namespace Overview {

std::vector<BiggestWinRow> biggestWinRows(const std::vector<CleanupItem> &biggest)
{
    std::vector<BiggestWinRow> rows;
    if (biggest.empty())
        return rows;
    // The list must come largest first, or later fractions could exceed 1.
    const double largest = static_cast<double>(biggest.front().size);
    for (const CleanupItem &item : biggest) {
        const double fraction = largest > 0 ? static_cast<double>(item.size) / largest : 0;
        rows.push_back({item, fraction});
    }
    return rows;
}

} // namespace Overview
