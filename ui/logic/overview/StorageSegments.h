#pragma once

#include "core/model/Category.h"
#include "core/model/DiskInfo.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace Overview {

// One coloured stretch of the storage bar and its legend entry.
struct StorageSegment {
    QString id;
    QString label;
    std::int64_t bytes = 0;
    std::optional<RgbColor> color; // none: the text colour at 12 %, for free space
    bool operator==(const StorageSegment &) const = default;
};

// "Other used", the three safety levels and "Free", always all five and in that order.
// "Other used" is the used space the found items do not explain, never below 0.
std::vector<StorageSegment> storageSegments(const DiskInfo &disk, std::int64_t safe, std::int64_t caution,
                                            std::int64_t review);

// A segment's width in a bar `barWidth` points wide: its share of the volume less the 2-point
// gap that follows it, and never under 3 points for a segment that holds anything.
double segmentWidth(std::int64_t bytes, std::int64_t total, double barWidth);

// The tooltip over a segment: "<label> · <bytes>".
QString segmentHelp(const StorageSegment &segment);

} // namespace Overview
