#pragma once

#include "app/MapNode.h"

#include <cstdint>
#include <optional>
#include <string>

// Space Map entries for the logic tables: a folder or file under /data unless a location is given.
inline MapNode mapNode(const std::string &name, std::optional<std::int64_t> size, bool isDirectory = true)
{
    MapNode node;
    node.name = name;
    node.url = "/data/" + name;
    node.size = size;
    node.isDirectory = isDirectory;
    return node;
}

inline MapNode systemMapNode(std::optional<std::int64_t> size)
{
    MapNode node;
    node.name = "Linux, System Data & snapshots";
    node.size = size;
    return node;
}

inline constexpr std::int64_t GB = 1'000'000'000;
