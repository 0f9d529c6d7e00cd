#pragma once

#include "app/MapNode.h"
#include "core/model/DiskInfo.h"
#include "ui/logic/spacemap/LevelOrder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// What the Space Map page derives from the model's listing of one level: the shown entries in
// their order, the figures of the header and the list, the small-entry split and the colours.
//
// The model publishes a change for every measured entry, and a level can hold a hundred
// thousand entries, so nothing here copies an entry: the derived values are positions into
// the model's own listing, which the model only ever replaces whole and otherwise changes
// only by filling in sizes. Whoever holds a snapshot reads the listing again as soon as the
// model replaces it (see sameListing), before anything reads an entry.
//
// Bringing it up to date has two halves. `read` goes through the listing once, in order, and
// takes the figures that every redraw must show (totals, what is still pending) and the rank
// of every entry. Ordering the ranks and splitting off the small entries needs nothing but the
// ranks (LevelOrder), so for a big level whose listing only filled in sizes it may be done on
// another thread and taken in when it is back: until then the level shows the order it had,
// whose positions still hold in the same listing.
class LevelSnapshot {
public:
    // What `read` found the order to need.
    enum class Reorder {
        none,  // the shown order is that of the listing just read
        now,   // the listing or the filter changed: the shown order no longer holds for it
        later, // sizes changed in a big level: the shown order still holds, a new one may follow
    };
    // A request for the order of the ranks last read, to be made anywhere.
    struct Job {
        std::shared_ptr<const std::vector<std::uint64_t>> ranks;
        std::int64_t denominator = 1;
        std::uint64_t epoch = 0;
    };

    // Levels up to this many entries are always ordered on the spot; bigger ones are ordered
    // elsewhere when they are first listed and when sizes fill in.
    static constexpr std::size_t orderLaterFrom = 20'000;

    // Brings the figures up to date with the model's `listing` of the level (none while the
    // level is not listed) and says what the order needs. The listing must stay alive until
    // the next read.
    Reorder read(const std::vector<MapNode> *listing, bool showHidden, bool atTop, const DiskInfo &disk,
                 std::size_t laterFrom = orderLaterFrom);
    // Makes the order of the last read here and now and takes it in.
    void orderNow();
    Job job() const;
    // Makes the order `job` asks for, in `scratch` (the caller's, for the thread it runs on).
    static LevelOrder::Order make(const Job &job, LevelOrder::Scratch &scratch);
    // Takes in an order made for `job`; refused (false) when the listing or the filter has
    // changed since the job's ranks were read.
    bool take(const Job &job, LevelOrder::Order order);
    // read and orderNow at once.
    void sync(const std::vector<MapNode> *listing, bool showHidden, bool atTop, const DiskInfo &disk);
    // The shown order is that of the listing as last read.
    bool ordered() const { return ranksOrdered_ && !ranksBehind_ && denominator_ == orderedDenominator_; }

    // Whether `listing` is the very listing of the last read (same object, storage and
    // length): then only sizes can have changed since.
    bool sameListing(const std::vector<MapNode> *listing) const;

    // The level is listed and its entries are in order. A big level listed for the first time
    // is ordered elsewhere (Reorder::later) and counts as not yet listed until that order is
    // taken in, so it never shows as a listing without entries.
    bool listed() const { return listed_ && !awaitingOrder_; }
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
    // The shown entries of at least 1 byte, and their bytes.
    std::size_t sizedCount() const { return sizedCount_; }
    std::int64_t sizedBytes() const { return sizedBytes_; }
    double maxSize() const { return maxSize_; }
    // The split into main rows and small entries (see SmallEntries), both in the shown order:
    // how many of each, and the position among the shown entries of the i-th of each.
    std::size_t mainCount() const { return order_.size() - smallCount(); }
    std::size_t smallCount() const { return smallEnd_ - smallBegin_; }
    std::size_t mainPosition(std::size_t i) const { return i < smallBegin_ ? i : i + smallCount(); }
    std::size_t smallPosition(std::size_t i) const { return smallBegin_ + i; }
    std::int64_t smallBytes() const { return smallBytes_; }

private:
    // Adds a shown entry to the totals.
    void addToFigures(const MapNode &node);
    // The totals and what is pending, without the ranks.
    void readFigures(const std::vector<MapNode> &listing, bool showHidden, bool atTop, const DiskInfo &disk);

    const std::vector<MapNode> *listing_ = nullptr;
    const MapNode *storage_ = nullptr;
    std::size_t length_ = 0;
    bool listed_ = false;
    bool awaitingOrder_ = false; // a first listing's order is being made elsewhere
    bool showHidden_ = true;
    bool uniqueIds_ = true;   // no two entries of the listing share an id
    std::uint64_t epoch_ = 0; // changes with the listing or the filter
    // The rank of every listing entry as last read, written over in place by the next read
    // while no order is being made from it: one buffer however often a big level is read.
    std::shared_ptr<std::vector<std::uint64_t>> ranks_ = std::make_shared<std::vector<std::uint64_t>>();
    bool ranksOrdered_ = false; // the shown order was made from `ranks_` as it is
    bool ranksBehind_ = false;  // sizes were read while `ranks_` was being ordered
    std::int64_t orderedDenominator_ = 1;
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> spareOrder_; // the order before, a buffer for the next one
    LevelOrder::Scratch scratch_;
    std::vector<int> colors_; // filled only when ids repeat
    std::int64_t levelTotal_ = 0;
    std::int64_t headerTotal_ = 0;
    std::int64_t denominator_ = 1;
    int pending_ = 0;
    std::size_t sizedCount_ = 0;
    std::int64_t sizedBytes_ = 0;
    double maxSize_ = 1;
    std::size_t smallBegin_ = 0;
    std::size_t smallEnd_ = 0;
    std::int64_t smallBytes_ = 0;
};
