#pragma once

#include "core/model/Category.h"
#include "core/model/CleanAction.h"

#include <QString>
#include <cstddef>
#include <cstdint>

// The fixed wording of an item row. The stale texts do not follow the threshold settings.
QString staleTagText(Category category);
QString actionTagText(CleanAction::Kind kind);

// How many detail lines a row shows and the title of its button, if it has one: with 5 or more
// lines a collapsed row shows the first 3 and "Show all <n>", an expanded one all and
// "Show less"; fewer lines are all shown, without a button.
struct DetailsShown {
    std::size_t lines = 0;
    QString button; // empty: no button

    bool operator==(const DetailsShown &) const = default;
};
DetailsShown detailsShown(std::size_t detailCount, bool expanded);

// The share of the size bar an item fills: its size over the page's largest, where a largest
// size below 1 counts as 1 (so a page whose largest item is empty divides by 1, not 0).
double barFraction(std::int64_t size, double maxSize);
