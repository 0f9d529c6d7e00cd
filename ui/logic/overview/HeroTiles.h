#pragma once

#include "core/model/Category.h"
#include "core/model/DiskInfo.h"

#include <QString>
#include <array>
#include <cstdint>

namespace Overview {

// One of the hero's three metric tiles.
struct HeroTile {
    QString symbol;
    RgbColor color;
    QString value;
    QString label;
    std::int64_t gain = 0; // shown as "+<bytes>" only when at least 1 byte
    bool operator==(const HeroTile &) const = default;
};

// The hero's accent gradient.
inline constexpr RgbColor heroTealFirst{14, 165, 233};
inline constexpr RgbColor heroTealSecond{13, 148, 136};

// "Free now", "After Smart Clean" and "Found to review", in that order. The last one says
// "Scanning…" while any category is still being scanned.
std::array<HeroTile, 3> heroTiles(const DiskInfo &disk, std::int64_t smartSize, bool scanning,
                                  std::int64_t reclaimable);

// The text under "Smart Clean" on the hero's button.
QString smartCleanCaption(std::int64_t smartSize);

// The large free-space figure's companion, "free of <total>".
QString freeOfText(const DiskInfo &disk);

} // namespace Overview
