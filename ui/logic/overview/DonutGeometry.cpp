#include "ui/logic/overview/DonutGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Overview {

namespace {
constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

// The angle that a band of half the gap's width takes at this radius.
double halfGapDegrees(double radius)
{
    const double half = donutAngularInset / 2;
    if (radius <= half)
        return 90;
    return std::asin(half / radius) * degreesPerRadian;
}
} // namespace

std::vector<DonutSector> donutSectors(const std::vector<std::int64_t> &sizes)
{
    double total = 0;
    for (std::int64_t size : sizes)
        total += static_cast<double>(std::max<std::int64_t>(0, size));
    std::vector<DonutSector> sectors;
    if (total <= 0)
        return sectors;
    double running = 0;
    for (std::int64_t size : sizes) {
        const double start = running / total * 360;
        running += static_cast<double>(std::max<std::int64_t>(0, size));
        // The last positive sector closes the ring exactly, whatever the rounding.
        const double end = running >= total ? 360 : running / total * 360;
        sectors.push_back({start, end});
    }
    return sectors;
}

SectorOutline sectorOutline(const DonutSector &sector, double outerRadius, bool alone)
{
    SectorOutline outline;
    const double sweep = sector.endDegrees - sector.startDegrees;
    if (sweep <= 0 || outerRadius <= 0)
        return outline;
    const double innerRadius = outerRadius * donutInnerRatio;
    const double thickness = outerRadius - innerRadius;
    if (alone) {
        // A single sector is the whole ring: there is no neighbour to keep apart from.
        outline = {sector.startDegrees, sector.endDegrees, sector.startDegrees, sector.endDegrees, 0, true};
        return outline;
    }
    const double middle = (sector.startDegrees + sector.endDegrees) / 2;
    const double outerCut = halfGapDegrees(outerRadius);
    if (sweep <= 2 * outerCut)
        return outline;
    outline.outerStart = sector.startDegrees + outerCut;
    outline.outerEnd = sector.endDegrees - outerCut;
    const double innerCut = halfGapDegrees(innerRadius);
    if (sweep > 2 * innerCut) {
        outline.innerStart = sector.startDegrees + innerCut;
        outline.innerEnd = sector.endDegrees - innerCut;
    } else {
        outline.innerStart = middle;
        outline.innerEnd = middle;
    }
    // The rounding may take at most half of the ring's thickness and half of the sector's
    // narrowest edge, or the corners would overlap.
    const double innerArc = (outline.innerEnd - outline.innerStart) / degreesPerRadian * innerRadius;
    const double outerArc = (outline.outerEnd - outline.outerStart) / degreesPerRadian * outerRadius;
    outline.cornerRadius = std::max(
        0.0, std::min({donutCornerRadius, thickness / 2, outerArc / 2, innerArc > 0 ? innerArc / 2 : outerArc / 2}));
    outline.visible = true;
    return outline;
}

std::optional<std::size_t> sectorAt(const std::vector<DonutSector> &sectors, double dx, double dy, double outerRadius)
{
    const double radius = std::hypot(dx, dy);
    if (radius > outerRadius || radius < outerRadius * donutInnerRatio)
        return std::nullopt;
    double angle = std::atan2(dx, -dy) * degreesPerRadian;
    if (angle < 0)
        angle += 360;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (angle >= sectors[i].startDegrees && angle < sectors[i].endDegrees)
            return i;
    }
    return std::nullopt;
}

} // namespace Overview
