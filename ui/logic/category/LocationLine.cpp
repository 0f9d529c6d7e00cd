#include "ui/logic/category/LocationLine.h"

QString lastUsedSuffix(const QString &relativeDate)
{
    if (relativeDate.isEmpty())
        return {};
    return QStringLiteral("\u00B7 used ") + relativeDate;
}
