/*
 * Builds the words of the category chips from a count, a size or a category, keeping nothing
 * between calls.
 */
#include "ui/logic/confirm/BreakdownTexts.h"

#include "platform/ByteFormat.h"

QString BreakdownTexts::caption(std::size_t categoryCount)
{
    if (categoryCount < 2)
        return QStringLiteral("FROM");
    return QStringLiteral("FROM %1 CATEGORIES").arg(categoryCount);
}

QString BreakdownTexts::chipFigures(int count, std::int64_t size)
{
    return QStringLiteral("%1 \u00B7 %2").arg(count).arg(QString::fromStdString(formatBytes(size)));
}

QString BreakdownTexts::tooltip(Category category)
{
    // The length goes along with the pointer, so the conversion doesn't rely on a terminating
    // null.
    return QStringLiteral("Review these items in ") + QString::fromUtf8(title(category).data(), title(category).size());
}
