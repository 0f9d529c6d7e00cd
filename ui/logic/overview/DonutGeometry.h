#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Overview {

// The breakdown donut's proportions.
inline constexpr double donutInnerRatio = 0.64;  // inner radius over outer radius
inline constexpr double donutAngularInset = 1.5; // points of gap between neighbouring sectors
inline constexpr double donutCornerRadius = 4;   // points

// One sector as angles in degrees, measured clockwise from the top of the ring.
struct DonutSector {
    double startDegrees = 0;
    double endDegrees = 0;
    bool operator==(const DonutSector &) const = default;
};

// The sectors of these sizes, in their order, starting at the top and running clockwise, each
// sweeping its share of the whole circle. Sizes of 0 or less get an empty sector; when nothing
// is positive there are no sectors at all.
std::vector<DonutSector> donutSectors(const std::vector<std::int64_t> &sizes);

// A sector's outline once the gaps are cut: the angles of its four corners. The gap is a band
// of constant width along each radial edge, so it takes a larger angle at the inner edge. A
// sector too thin for its gaps collapses at its middle; `visible` is false when nothing is left.
struct SectorOutline {
    double outerStart = 0;
    double outerEnd = 0;
    double innerStart = 0;
    double innerEnd = 0;
    double cornerRadius = 0; // shrunk so the rounding fits the sector
    bool visible = false;
};
SectorOutline sectorOutline(const DonutSector &sector, double outerRadius, bool alone);

// The sector under a point given relative to the centre (y growing downward), if the point
// lies on the ring.
std::optional<std::size_t> sectorAt(const std::vector<DonutSector> &sectors, double dx, double dy, double outerRadius);

} // namespace Overview
