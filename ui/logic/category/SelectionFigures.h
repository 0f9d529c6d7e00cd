#pragma once

#include "ui/logic/category/PageItems.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// How much of a category page is selected, counted in one pass over its items.
struct SelectionFigures {
    std::size_t itemCount = 0;
    std::size_t selectedCount = 0;
    std::int64_t selectedBytes = 0;
    std::size_t staleCount = 0;

    bool operator==(const SelectionFigures &) const = default;
};

SelectionFigures selectionFigures(const PageItems &pageItems, const std::set<std::string> &selection);

// The header card's second figure: "<n> items · <bytes> selected" (also "1 items").
QString headerFiguresLine(const SelectionFigures &figures);

// The selection bar's summary as rich text: "**<n>** of <m> selected · **<bytes>**".
QString selectionSummary(const SelectionFigures &figures);
