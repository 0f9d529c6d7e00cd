#pragma once

#include "app/MapCache.h"

#include <QThreadPool>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The background half of the Space Map cache: a copy of it kept on a thread of its own, which
// builds the tables of big folders and writes the file. Encoding a cache of a few hundred
// thousand entries takes longer than a frame, and so does building the table of a folder of a
// hundred thousand files; neither may hold the main thread. Everything given to it happens on
// its thread in the order it was given, so the file always ends with the newest state.
class MapCacheSaver {
public:
    using Table = std::map<std::string, std::int64_t>;

    // Starts from the cache as the model loaded it.
    explicit MapCacheSaver(MapCache loaded);
    // Waits until everything given to it is done, so the last save reaches the file.
    ~MapCacheSaver();
    MapCacheSaver(const MapCacheSaver &) = delete;
    MapCacheSaver &operator=(const MapCacheSaver &) = delete;

    // Main thread. Replaces the copy's table under `key`.
    void store(const std::string &key, Table table);
    // Main thread. Builds the table of `key` on its thread from the (entry id, bytes) pairs
    // that `sizes` gives there, as MapCache::store would (the first pair of an id wins),
    // keeps it and hands a copy to `built`, also on its thread.
    void build(const std::string &key, std::function<std::vector<std::pair<std::string, std::int64_t>>()> sizes,
               std::function<void(Table)> built);
    // Main thread. Writes the copy to the cache file.
    void save();

    // Lets everything given so far finish (tests and the model's end).
    void waitForDone();

private:
    QThreadPool thread_; // one thread: tasks run in order
    MapCache copy_;      // touched only on that thread
};
