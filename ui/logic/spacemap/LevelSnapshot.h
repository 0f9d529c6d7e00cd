#pragma once

#include "app/MapNode.h"
#include "core/model/DiskInfo.h"
#include "ui/logic/spacemap/SmallEntries.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What the Space Map page derives from the model's listing of one level: the shown entries in
// their order, the figures of the header and the list, the small-entry split and the colours.
//
// The model publishes a change for every measured entry, and a level can hold a hundred
// thousand entries, so nothing here copies an entry: the derived values are positions into
// the model's own listing, which the model only ever replaces whole and otherwise changes
// only by filling in sizes. Whoever holds a snapshot syncs it again as soon as the model
// replaces the listing (see sameListing), before anything reads an entry.
class LevelSnapshot {
public:
    // Brings everything up to date with the model's `listing` of the level (none while the
    // level is not listed). The listing must stay alive until the next sync.
    void sync(const std::vector<MapNode> *listing, bool showHidden, bool atTop, const DiskInfo &disk);

    // Whether `listing` is the very listing of the last sync (same object, storage and
    // length): then only sizes can have changed since.
    bool sameListing(const std::vector<MapNode> *listing) const;

    bool listed() const { return listed_; }
    // The shown entries, biggest first (see LevelEntries::visibleOrder).
    std::size_t count() const { return order_.size(); }
    const MapNode &entry(std::size_t position) const { return (*listing_)[order_[position]]; }
    std::vector<MapNode> visibleEntries() const;
    // The palette pair of the entry at `position` (see ColorMap).
    int colorIndex(std::size_t position) const;

    std::int64_t levelTotal() const { return levelTotal_; }
    std::int64_t headerTotal() const { return headerTotal_; }
    std::int64_t denominator() const { return denominator_; }
    int pendingCount() const { return pending_; }
    double maxSize() const { return maxSize_; }
    // Positions (into the shown entries) of the main rows and the small entries.
    const SmallEntries::Split &split() const { return split_; }

private:
    const std::vector<MapNode> *listing_ = nullptr;
    const MapNode *storage_ = nullptr;
    std::size_t length_ = 0;
    bool listed_ = false;
    bool uniqueIds_ = true; // no two entries of the listing share an id
    std::vector<std::size_t> order_;
    std::vector<int> colors_; // filled only when ids repeat
    std::int64_t levelTotal_ = 0;
    std::int64_t headerTotal_ = 0;
    std::int64_t denominator_ = 1;
    int pending_ = 0;
    double maxSize_ = 1;
    SmallEntries::Split split_;
};
