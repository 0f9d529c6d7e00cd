#pragma once

#include "app/MapNode.h"
#include "core/model/DiskInfo.h"
#include "ui/logic/spacemap/LevelOrder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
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
// Bringing it up to date has two halves. `read` takes the figures that every redraw must show
// (totals, what is still pending) and the rank of every entry: from the whole listing when it
// is new, and otherwise from only the entries whose sizes the model says it filled in since
// the last read (a level of a hundred thousand entries is too big to go through for every
// frame while its sizes come in). Ordering the ranks and splitting off the small entries needs
// nothing but the ranks (LevelOrder), so for a big level whose listing only filled in sizes it
// may be done on another thread and taken in when it is back: until then the level shows the
// order it had, whose positions still hold in the same listing. The ranks are not copied for
// that: while an order is being made from them, the ranks read meanwhile are held beside them
// and written in once the order is back.
class LevelSnapshot {
public:
    // The entries of a listing whose sizes changed in place since it was made, as the model
    // keeps them (AppModel::mapSizeLog): `positions` grows as sizes fill in, and `stamp` names
    // the listing they belong to. Without them every read goes through the whole listing.
    struct Changes {
        std::uint64_t stamp = 0;
        const std::vector<std::uint32_t> *positions = nullptr;
    };
    // What `read` found the order to need.
    enum class Reorder {
        none,  // the shown order is that of the listing just read
        now,   // the listing or the filter changed: the shown order no longer holds for it
        later, // sizes changed in a big level: the shown order still holds, a new one may follow
    };
    // A request for the order of the ranks last read, to be made anywhere.
    struct Job {
        std::shared_ptr<const std::vector<std::uint64_t>> ranks; // not written while the job holds them
        std::int64_t denominator = 1;
        std::uint64_t epoch = 0;
        std::uint64_t version = 0; // of the ranks it copied
    };

    // Levels up to this many entries are always ordered on the spot; bigger ones are ordered
    // elsewhere when they are first listed and when sizes fill in.
    static constexpr std::size_t orderLaterFrom = 20'000;

    // Brings the figures up to date with the model's `listing` of the level (none while the
    // level is not listed) and says what the order needs. The listing must stay alive until
    // the next read. With `changes`, a listing read before is brought up to date from the
    // entries they name; they must name every entry whose size changed since that read.
    Reorder read(const std::vector<MapNode> *listing, Changes changes, bool showHidden, bool atTop,
                 const DiskInfo &disk, std::size_t laterFrom = orderLaterFrom);
    Reorder read(const std::vector<MapNode> *listing, bool showHidden, bool atTop, const DiskInfo &disk,
                 std::size_t laterFrom = orderLaterFrom)
    {
        return read(listing, Changes{}, showHidden, atTop, disk, laterFrom);
    }
    // Makes the order of the last read here and now and takes it in.
    void orderNow();
    // Asks for the order of the ranks last read, to be made elsewhere.
    Job job();
    // Makes the order `job` asks for, in `scratch` (the caller's, for the thread it runs on).
    static LevelOrder::Order make(const Job &job, LevelOrder::Scratch &scratch);
    // Takes in an order made for `job`; refused (false) when the listing or the filter has
    // changed since the job's ranks were read.
    bool take(const Job &job, LevelOrder::Order order);
    // read and orderNow at once.
    void sync(const std::vector<MapNode> *listing, bool showHidden, bool atTop, const DiskInfo &disk);
    // The shown order is that of the listing as last read.
    bool ordered() const { return orderedVersion_ == version_ && denominator_ == orderedDenominator_; }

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
    // Adds a shown entry to the totals, or takes it away, as if its size were `size`.
    void addToFigures(const MapNode &node, std::optional<std::int64_t> size, int sign = 1);
    // Takes in the entries `changes` names beyond those already read; false when they cannot
    // bring the last read up to date (another listing's, or fewer than were read).
    bool readChanges(const std::vector<MapNode> &listing, Changes changes);
    // The rank of listing entry `i` as last read, and setting it: held beside the ranks while
    // a job holds them.
    std::uint64_t rankAt(std::size_t i) const;
    void setRank(std::size_t i, std::uint64_t rank);
    bool ranksShared() const { return ranks_.use_count() > 1; }
    // Writes the held ranks in, once no job holds the ranks any more.
    void settleRanks();
    // The ranks as last read, the held ones written in: the ranks themselves when no job holds
    // them, else a copy.
    std::shared_ptr<std::vector<std::uint64_t>> currentRanks();

    const std::vector<MapNode> *listing_ = nullptr;
    const MapNode *storage_ = nullptr;
    std::size_t length_ = 0;
    bool listed_ = false;
    bool awaitingOrder_ = false; // a first listing's order is being made elsewhere
    bool showHidden_ = true;
    bool uniqueIds_ = true;   // no two entries of the listing share an id
    std::uint64_t epoch_ = 0; // changes with the listing or the filter
    // The rank of every listing entry as last read, written over in place by the next read
    // (one buffer however often a big level is read), except while a job holds it: then the
    // ranks read meanwhile wait in `heldRanks_`.
    std::shared_ptr<std::vector<std::uint64_t>> ranks_ = std::make_shared<std::vector<std::uint64_t>>();
    std::unordered_map<std::uint32_t, std::uint64_t> heldRanks_;
    std::uint64_t version_ = 1;        // changes whenever the ranks do
    std::uint64_t orderedVersion_ = 0; // the version of the ranks the shown order was made from
    // How much of the model's changes the last read took in, and whose they were.
    std::uint64_t changesStamp_ = 0;
    std::size_t changesRead_ = 0;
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
