#pragma once

#include "core/model/Category.h"
#include "core/model/DiskInfo.h"

#include <QString>

namespace Overview {

// How full the home volume is, as the hero's pill, detail line and first tile show it.
struct HeroStatus {
    QString title;
    QString detail;
    RgbColor color;
    QString symbol;
    bool operator==(const HeroStatus &) const = default;
};

// Free over total; 0 when the total is unknown (0 or less), so an unreadable volume reads as full.
double freeRatio(const DiskInfo &disk);

// "Almost full" below 10 % free, "Getting tight" below 20 %, else "Healthy" (strict comparisons).
HeroStatus heroStatus(const DiskInfo &disk);

} // namespace Overview
