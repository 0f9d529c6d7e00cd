#include "ui/logic/overview/StorageSegments.h"

#include "platform/ByteFormat.h"
#include "ui/logic/SafetyPresentation.h"

#include <algorithm>

namespace Overview {

std::vector<StorageSegment> storageSegments(const DiskInfo &disk, std::int64_t safe, std::int64_t caution,
                                            std::int64_t review)
{
    const std::int64_t otherUsed = std::max<std::int64_t>(0, disk.total - disk.available - safe - caution - review);
    return {
        {QStringLiteral("used"), QStringLiteral("Other used"), otherUsed, RgbColor{148, 163, 184}},
        {QStringLiteral("safe"), QStringLiteral("Safe to clean"), safe, presentation(Safety::safe).color},
        {QStringLiteral("caution"), QStringLiteral("Caution"), caution, presentation(Safety::caution).color},
        {QStringLiteral("review"), QStringLiteral("Review"), review, presentation(Safety::review).color},
        {QStringLiteral("free"), QStringLiteral("Free"), disk.available, std::nullopt},
    };
}

double segmentWidth(std::int64_t bytes, std::int64_t total, double barWidth)
{
    const double denominator = std::max(1.0, static_cast<double>(total));
    const double width = barWidth * static_cast<double>(bytes) / denominator - 2;
    const double floor = bytes > 0 ? 3 : 0;
    return width > floor ? width : floor;
}

QString segmentHelp(const StorageSegment &segment)
{
    return segment.label + QStringLiteral(" · ") + QString::fromStdString(formatBytes(segment.bytes));
}

} // namespace Overview
