#pragma once

#include <QString>

// The part of the location line after the path: "· used " and the relative date ("· used 3
// months ago"). An empty date (an item never opened, or a moment that could not be read)
// gives the empty text, so the path stands alone.
QString lastUsedSuffix(const QString &relativeDate);
