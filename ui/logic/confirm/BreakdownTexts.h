#pragma once

#include "core/model/Category.h"

#include <QString>
#include <cstdint>

// The words of the category chips above the confirm page's cards.
namespace BreakdownTexts {

// "FROM" for fewer than two categories, else "FROM <n> CATEGORIES".
QString caption(std::size_t categoryCount);
// "<count> · <size>".
QString chipFigures(int count, std::int64_t size);
// "Review these items in <title>".
QString tooltip(Category category);

} // namespace BreakdownTexts
