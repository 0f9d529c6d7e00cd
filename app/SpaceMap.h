#pragma once

#include "app/MapNode.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// The Space Map's listings: the fixed top level and one level of any folder. Listings carry no
// sizes; the application model measures and fills them in.
namespace SpaceMap {

// The title of the top level's synthetic entry for the space no measured folder explains.
inline constexpr const char *systemNodeName = "macOS, System Data & snapshots";
inline constexpr const char *systemNodeNote =
    "macOS, swap, Time Machine/update snapshots, and folders Sorvane isn't allowed to read. Managed by macOS.";

// The top level: Applications, the home folder and Library (all users), then /opt/homebrew,
// /usr/local and /Users/Shared where they exist. A fixed place that does not exist on this
// system is left out rather than shown as blocked. `systemRoot` stands for "/" (tests pass a
// fake one); the home folder is always Scanner::home().
std::vector<MapNode> rootNodes(const std::filesystem::path &systemRoot = "/");

// The entries directly inside `folder`, hidden ones included and links left out, in the order
// the file system lists them; empty when the folder cannot be listed.
std::vector<MapNode> children(const std::filesystem::path &folder);

// The synthetic entry that stands for the system's share of the used space.
MapNode systemNode(std::int64_t size);

} // namespace SpaceMap
