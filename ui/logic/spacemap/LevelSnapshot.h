#pragma once

#include "app/MapNode.h"
#include "core/model/DiskInfo.h"
#include "ui/logic/spacemap/SmallEntries.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The Space Map page's copy of one level and what it derives from it: the shown entries in
// their order, the figures of the header and the list, the small-entry split and the colours.
//
// The model publishes a change for every measured entry, and a level can hold a hundred
// thousand entries, so the copy is brought up to date in place: when the model's listing
// holds the same entries it only takes the new sizes over, and the derived values are
// positions into the copy rather than copies of their own.
class LevelSnapshot {
public:
    // Brings everything up to date with the model's `listing` of the level (none while the
    // level is not listed).
    void sync(const std::vector<MapNode> *listing, bool showHidden, bool atTop, const DiskInfo &disk);

    bool listed() const { return listed_; }
    // The shown entries, biggest first (see LevelEntries::visibleOrder).
    std::size_t count() const { return order_.size(); }
    const MapNode &entry(std::size_t position) const { return nodes_[order_[position]]; }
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
    bool sameEntries(const std::vector<MapNode> &listing) const;

    bool listed_ = false;
    std::vector<MapNode> nodes_; // the model's listing, in its order
    bool uniqueIds_ = true;      // no two entries of the copy share an id
    std::vector<std::size_t> order_;
    std::vector<int> colors_; // filled only when ids repeat
    std::int64_t levelTotal_ = 0;
    std::int64_t headerTotal_ = 0;
    std::int64_t denominator_ = 1;
    int pending_ = 0;
    double maxSize_ = 1;
    SmallEntries::Split split_;
};
