#pragma once

#include "app/MapNode.h"

#include <string>
#include <unordered_map>
#include <vector>

// Which of the Space Map's twelve colour pairs each shown entry gets.
namespace ColorMap {

inline constexpr int paletteSize = 12;

// For each entry, in order, the pair at its position modulo 12; an entry whose id came earlier
// takes that earlier entry's pair, since rows and tiles look colours up by id.
std::vector<int> colorIndices(const std::vector<MapNode> &entries);

// The same as a table from entry id to pair index.
std::unordered_map<std::string, int> colorMap(const std::vector<MapNode> &entries);

} // namespace ColorMap
