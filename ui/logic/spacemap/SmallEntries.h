#pragma once

#include "app/MapNode.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The Space Map list folds the many small entries of a level behind one toggle.
namespace SmallEntries {

// At most this many small rows are built while the group is open.
inline constexpr std::size_t rowCap = 400;
inline constexpr std::int64_t mainRowBytes = 50'000'000;
inline constexpr double mainRowShare = 0.005;

struct Split {
    std::vector<std::size_t> main;  // positions in the entries, in their order
    std::vector<std::size_t> small; // likewise
    std::int64_t smallBytes = 0;    // summed size of every small entry
};

// An entry is small when it is measured, below 50,000,000 bytes and below half a per cent of
// `denominator`; everything else (unmeasured, blocked and managed entries included) is a main row.
bool isSmall(const MapNode &node, std::int64_t denominator);
bool isSmall(std::optional<std::int64_t> size, std::int64_t denominator);
Split split(const std::vector<MapNode> &entries, std::int64_t denominator);

// "37 smaller items · 212.4 MB", counting every small entry, also those past the row cap.
QString toggleText(std::size_t count, std::int64_t bytes);

} // namespace SmallEntries
