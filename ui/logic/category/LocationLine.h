#pragma once

#include <QString>

// The part of the location line after the path, for an item used at some time: "· used " and
// the relative date ("· used 3 months ago").
QString lastUsedSuffix(const QString &relativeDate);
