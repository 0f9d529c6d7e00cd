#pragma once

#include "app/MapNode.h"
#include "core/model/Date.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The Space Map's measured sizes, kept between launches in "space-map.json":
// {"sizes": {folder key: {entry id: bytes}}, "savedAt": seconds since 1 January 2001}.
// Owned by the application model and used on the main thread only.
struct MapCache {
    std::map<std::string, std::map<std::string, std::int64_t>> sizes; // folder key -> entry id -> bytes
    Date savedAt = std::chrono::system_clock::now();

    // Replaces the table under `key` with the sizes of the measured nodes; the first node of
    // an id wins. Nodes without a size are left out, so they disappear from the cache.
    void store(const std::string &key, const std::vector<MapNode> &nodes);

    // Stamps `savedAt` and writes the whole file atomically; a failure leaves only the memory copy.
    void save();

    // The cache as it was saved, or an empty cache (saved now) when the file is missing,
    // unreadable or not exactly in the format above.
    static MapCache load();

    // $XDG_CACHE_HOME (when absolute, else ~/.cache)/app.sorvane.Sorvane/space-map.json.
    // The folder is created on every call; a failure to create it is ignored.
    static std::filesystem::path file();

    // The file's text and back; decoding gives nothing for anything malformed.
    std::string encode() const;
    static std::optional<MapCache> decode(const std::string &text);
};

// Seconds between the Unix epoch and 1 January 2001 00:00:00 UTC, the cache's reference date.
inline constexpr double mapCacheReferenceEpoch = 978307200.0;
