/*
 * Turns byte counts into the numbers a list row shows: its share as text, and its bar's length
 * measured against the first entry's size.
 */
#include "ui/logic/spacemap/RowFigures.h"

#include <algorithm>

QString RowFigures::percentText(std::optional<std::int64_t> size, std::int64_t denominator)
{
    if (!size)
        return {};
    const double share = static_cast<double>(*size) / static_cast<double>(denominator);
    // A share of 0.0004 would print as 0.0%, so it gets the text form; exactly 0.001 prints as
    // 0.1%.
    if (share < 0.001)
        return QStringLiteral("<0.1%");
    return QString::asprintf("%.1f%%", share * 100);
}

double RowFigures::listMaxSize(const std::vector<MapNode> &entries)
{
    if (entries.empty() || !entries.front().size)
        return 1;
    return static_cast<double>(*entries.front().size);
}

double RowFigures::barFraction(std::int64_t size, double maxSize)
{
    return static_cast<double>(size) / std::max(1.0, maxSize);
}
