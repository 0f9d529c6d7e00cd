#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// One entry of the Space Map: a file or folder of a listed level, or the synthetic entry that
// stands for the space the top level's folders do not explain (the only one without a location).
struct MapNode {
    std::string name;
    std::optional<std::filesystem::path> url;
    std::optional<std::int64_t> size; // allocated bytes; absent until measured
    bool isDirectory = false;         // packages and application bundles included
    std::optional<std::string> note;
    bool blocked = false;                 // a folder whose listing cannot be read: shown, never measured
    std::optional<std::string> managedBy; // the application whose private data this is: never measured

    // The location's path, or the name for the entry without a location. The size cache keys
    // entries by it.
    std::string id() const { return url ? url->native() : name; }

    // Folders open; application bundles are measured but shown as one thing, never opened.
    bool canOpen() const { return isDirectory && !blocked && !managedBy && url && url->extension() != ".app"; }

    bool operator==(const MapNode &) const = default;
};
