/*
 * Picks an item row's wording, its number of detail lines and its bar share from plain values,
 * keeping no state.
 */
#include "ui/logic/category/ItemRowText.h"

#include <algorithm>

QString staleTagText(Category category)
{
    switch (category) {
    case Category::apps:
        return QStringLiteral("Unused 3+ months");
    case Category::largeFiles:
        return QStringLiteral("Untouched 3+ months");
    default:
        return QStringLiteral("Not used in 30+ days");
    }
}

QString actionTagText(CleanAction::Kind kind)
{
    switch (kind) {
    case CleanAction::Kind::delete_:
        return QStringLiteral("Delete permanently");
    case CleanAction::Kind::trash:
        return QStringLiteral("Move to Trash");
    case CleanAction::Kind::evict:
        return QStringLiteral("Remove download (keep in iCloud)");
    case CleanAction::Kind::command:
        return QStringLiteral("Run cleanup tool");
    case CleanAction::Kind::adminDelete:
        return QStringLiteral("Delete (admin password)");
    case CleanAction::Kind::combo:
        return QStringLiteral("Uninstall");
    }
    // A kind matching no case gives an empty text.
    return {};
}

DetailsShown detailsShown(std::size_t detailCount, bool expanded)
{
    // Four lines are still shown whole, so collapsing hides at least two: five become three and
    // "Show all 5".
    if (detailCount < 5)
        return {detailCount, {}};
    if (expanded)
        return {detailCount, QStringLiteral("Show less")};
    return {3, QStringLiteral("Show all ") + QString::number(detailCount)};
}

double barFraction(std::int64_t size, double maxSize)
{
    // A size of 50 on a page with maximum 200 gives 0.25. The result is not capped, so it stays
    // within 1 only while maxSize is at least the item's size.
    return static_cast<double>(size) / std::max(maxSize, 1.0);
}
