/*
 * Supplies the overview's category slices and the texts that stand in when a card is empty.
 * legendOrder() sorts its own copy of the slices, so the donut's fixed order is left alone.
 */
#include "ui/logic/overview/Breakdown.h"

#include <algorithm>

namespace Overview {

std::vector<BreakdownSlice> breakdownSlices(const std::function<std::int64_t(Category)> &total)
{
    std::vector<BreakdownSlice> slices;
    for (Category category : Categories::cleanable()) {
        // The total is asked for once per category; zero and negative totals both leave the
        // category out.
        if (const std::int64_t size = total(category); size > 0)
            slices.push_back({category, size});
    }
    return slices;
}

std::vector<BreakdownSlice> legendOrder(std::vector<BreakdownSlice> slices)
{
    std::stable_sort(slices.begin(), slices.end(),
                     [](const BreakdownSlice &a, const BreakdownSlice &b) { return a.size > b.size; });
    return slices;
}

QString breakdownEmptyText(bool scanning)
{
    // An empty list during a scan may still fill, so "Nothing found" waits until scanning is over.
    return scanning ? QStringLiteral("Scanning…") : QStringLiteral("Nothing found");
}

QString insightsEmptyText(bool scanning)
{
    return scanning ? QStringLiteral("Looking for quick wins…") : QStringLiteral("No surprises found. Nice and tidy.");
}

} // namespace Overview
