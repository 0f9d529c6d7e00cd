/*
 * Chooses a category page's content, words its scanning label and supplies the scale for its bars.
 */
#include "ui/logic/category/CategoryContent.h"

CategoryContent categoryContent(bool hasItems, bool isScanning)
{
    if (hasItems)
        return CategoryContent::list;
    return isScanning ? CategoryContent::scanning : CategoryContent::empty;
}

QString scanningLabel(Category category)
{
    const std::string_view name = title(category);
    // The length is passed along because a string_view need not end in a null character.
    return QStringLiteral("Scanning ") + QString::fromUtf8(name.data(), qsizetype(name.size())).toLower() +
           QChar(0x2026);
}

double pageMaxSize(const PageItems &itemsLargestFirst)
{
    if (itemsLargestFirst.empty())
        return 1.0;
    return static_cast<double>(itemsLargestFirst.front()->size);
}
