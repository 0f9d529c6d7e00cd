/*
 * Sorts a level's entries into main and small rows by position, so a Split is valid only while the
 * entries keep their order.
 */
#include "ui/logic/spacemap/SmallEntries.h"

#include "platform/ByteFormat.h"

bool SmallEntries::isSmall(const MapNode &node, std::int64_t denominator)
{
    return isSmall(node.size, denominator);
}

bool SmallEntries::isSmall(std::optional<std::int64_t> size, std::int64_t denominator)
{
    if (!size || *size >= mainRowBytes)
        return false;
    // Both limits must hold: with a denominator of 1,000,000,000 the share limit is 5,000,000
    // bytes, so an entry of 20,000,000 is a main row.
    return static_cast<double>(*size) / static_cast<double>(denominator) < mainRowShare;
}

SmallEntries::Split SmallEntries::split(const std::vector<MapNode> &entries, std::int64_t denominator)
{
    Split result;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (isSmall(entries[i], denominator)) {
            result.small.push_back(i);
            // isSmall() is true only for a measured entry, so the size is present.
            result.smallBytes += *entries[i].size;
        } else {
            result.main.push_back(i);
        }
    }
    return result;
}

QString SmallEntries::toggleText(std::size_t count, std::int64_t bytes)
{
    return QString::number(count) + QStringLiteral(" smaller items · ") + QString::fromStdString(formatBytes(bytes));
}
