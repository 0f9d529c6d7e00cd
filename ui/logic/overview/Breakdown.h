#pragma once

#include "core/model/Category.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace Overview {

// One category's share of what the scan found.
struct BreakdownSlice {
    Category category = Category::caches;
    std::int64_t size = 0;
    bool operator==(const BreakdownSlice &) const = default;
};

// The cleanable categories in their fixed order, those with nothing found left out. The donut
// draws them in this order.
std::vector<BreakdownSlice> breakdownSlices(const std::function<std::int64_t(Category)> &total);

// The legend: largest first, equal sizes in slice order.
std::vector<BreakdownSlice> legendOrder(std::vector<BreakdownSlice> slices);

// Shown in the legend when there are no slices.
QString breakdownEmptyText(bool scanning);

// Shown in the insights card when there are no insights.
QString insightsEmptyText(bool scanning);

} // namespace Overview
