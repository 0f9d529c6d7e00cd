#include "ui/logic/spacemap/ColorMap.h"

#include <string_view>

std::vector<int> ColorMap::colorIndices(const std::vector<MapNode> &entries)
{
    std::vector<int> indices;
    indices.reserve(entries.size());
    std::unordered_map<std::string_view, int> firstOfId;
    firstOfId.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MapNode &node = entries[i];
        const std::string_view id = node.url ? std::string_view(node.url->native()) : std::string_view(node.name);
        const auto [at, inserted] = firstOfId.try_emplace(id, static_cast<int>(i % paletteSize));
        indices.push_back(at->second);
    }
    return indices;
}

std::unordered_map<std::string, int> ColorMap::colorMap(const std::vector<MapNode> &entries)
{
    const std::vector<int> indices = colorIndices(entries);
    std::unordered_map<std::string, int> map;
    map.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        map.try_emplace(entries[i].id(), indices[i]);
    return map;
}
