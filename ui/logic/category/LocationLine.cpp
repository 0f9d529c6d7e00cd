#include "ui/logic/category/LocationLine.h"

QString lastUsedSuffix(const QString &relativeDate)
{
    return QStringLiteral("\u00B7 used ") + relativeDate;
}
