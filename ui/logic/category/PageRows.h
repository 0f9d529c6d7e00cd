#pragma once

#include "core/model/Safety.h"
#include "ui/logic/category/CategoryContent.h"
#include "ui/logic/category/SafetyGroups.h"

#include <cstddef>
#include <vector>

// A category page is one flat list of rows: the header card, the banner, then the scanning
// indicator, the empty state, or the selection bar followed by each non-empty safety group
// (its header, then its items).
enum class PageRowKind { header, banner, scanning, empty, selectionBar, safetyHeader, item };

struct PageRow {
    PageRowKind kind = PageRowKind::header;
    Safety safety = Safety::safe; // safetyHeader and item
    std::size_t item = 0;         // item: index into the page's items
    std::size_t group = 0;        // safetyHeader and item: index into the page's groups

    bool operator==(const PageRow &) const = default;
};

std::vector<PageRow> pageRows(CategoryContent content, bool hasBanner, const std::vector<SafetyGroup> &groups);

// The page's spacing, which each row carries above and below its content: 10 between rows,
// 20 above the header card and 6 below it, 8 more above a safety header, 80 above and below the
// scanning indicator and the empty state, 20 below the last row.
struct RowInsets {
    int top = 0;
    int bottom = 0;

    bool operator==(const RowInsets &) const = default;
};
RowInsets pageRowInsets(const std::vector<PageRow> &rows, std::size_t index);

// The page's leading and trailing padding around every row.
inline constexpr int pageSidePadding = 20;
