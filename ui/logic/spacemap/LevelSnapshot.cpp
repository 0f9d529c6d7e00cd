#include "ui/logic/spacemap/LevelSnapshot.h"

#include "ui/logic/spacemap/ColorMap.h"
#include "ui/logic/spacemap/LevelEntries.h"

#include <string_view>
#include <unordered_set>

namespace {
bool idsAreUnique(const std::vector<MapNode> &nodes)
{
    std::unordered_set<std::string_view> seen;
    seen.reserve(nodes.size());
    for (const MapNode &node : nodes) {
        if (!seen.insert(node.url ? std::string_view(node.url->native()) : std::string_view(node.name)).second)
            return false;
    }
    return true;
}
} // namespace

bool LevelSnapshot::sameListing(const std::vector<MapNode> *listing) const
{
    if (listing != listing_)
        return false;
    return !listing || (listing->data() == storage_ && listing->size() == length_);
}

LevelSnapshot::Reorder LevelSnapshot::read(const std::vector<MapNode> *listing, Changes changes, bool showHidden,
                                           bool atTop, const DiskInfo &disk, std::size_t laterFrom)
{
    const bool changed = !sameListing(listing) || showHidden != showHidden_ || listed_ != (listing != nullptr);
    const bool firstListing = listing && !listed_;
    if (changed) {
        ++epoch_;
        // Colours repeat only where ids do, which only a listing of its own can change. Inside
        // a folder every entry is a path of that folder, unique by the file system; only the
        // top level, put together from several places, needs looking at (a hundred thousand
        // paths take longer to hash than a frame lasts).
        if (!sameListing(listing))
            uniqueIds_ = !listing || !atTop || idsAreUnique(*listing);
    }
    listed_ = listing != nullptr;
    listing_ = listing;
    storage_ = listing ? listing->data() : nullptr;
    length_ = listing ? listing->size() : 0;
    showHidden_ = showHidden;
    const std::size_t n = listing ? listing->size() : 0;
    settleRanks();

    if (listing && !changed && readChanges(*listing, changes)) {
        headerTotal_ = LevelEntries::headerTotal(atTop, disk, levelTotal_);
        denominator_ = LevelEntries::levelDenominator(atTop, disk, levelTotal_);
        if (ordered())
            return Reorder::none;
        return n < laterFrom ? Reorder::now : Reorder::later;
    }

    // One pass in the listing's order: the figures, and the ranks, written over the last ones
    // in place. A big level takes no fresh memory per read, which on some machines costs more
    // than the pass itself; only ranks a job still holds are left to it.
    if (ranksShared())
        ranks_ = std::make_shared<std::vector<std::uint64_t>>();
    heldRanks_.clear();
    std::vector<std::uint64_t> &ranks = *ranks_;
    bool differ = changed || ranks.size() != n;
    ranks.resize(n);
    levelTotal_ = 0;
    pending_ = 0;
    sizedCount_ = 0;
    sizedBytes_ = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const MapNode &node = (*listing)[i];
        std::uint64_t rank = LevelOrder::notShown;
        if (showHidden || !node.name.starts_with('.')) {
            rank = LevelOrder::rankOf(node.size);
            addToFigures(node, node.size);
        }
        if (ranks[i] != rank) {
            ranks[i] = rank;
            differ = true;
        }
    }
    headerTotal_ = LevelEntries::headerTotal(atTop, disk, levelTotal_);
    denominator_ = LevelEntries::levelDenominator(atTop, disk, levelTotal_);
    changesStamp_ = changes.stamp;
    changesRead_ = changes.positions ? changes.positions->size() : 0;

    if (differ)
        ++version_;
    if (changed) {
        // Ordering a hundred thousand entries on the spot takes most of a frame, on top of
        // reading them: a big level just listed waits for its order as it waited for its listing.
        awaitingOrder_ = firstListing && n >= laterFrom;
        if (awaitingOrder_) {
            spareOrder_ = std::move(order_);
            order_.clear();
            smallBegin_ = smallEnd_ = 0;
            smallBytes_ = 0;
            maxSize_ = 1;
            colors_.clear();
            return Reorder::later;
        }
        return Reorder::now;
    }
    if (ordered())
        return Reorder::none;
    return n < laterFrom ? Reorder::now : Reorder::later;
}

bool LevelSnapshot::readChanges(const std::vector<MapNode> &listing, Changes changes)
{
    if (!changes.positions || changes.stamp == 0 || changes.stamp != changesStamp_ ||
        changes.positions->size() < changesRead_)
        return false;
    const std::vector<std::uint32_t> &positions = *changes.positions;
    bool differ = false;
    bool complete = true;
    for (std::size_t k = changesRead_; k < positions.size(); ++k) {
        const std::size_t i = positions[k];
        if (i >= listing.size() || i >= ranks_->size()) {
            complete = false;
            break;
        }
        // Entries the filter hides count nowhere, whatever their size.
        const std::uint64_t was = rankAt(i);
        const MapNode &node = listing[i];
        const std::uint64_t rank = LevelOrder::rankOf(node.size);
        if (was == LevelOrder::notShown || was == rank)
            continue;
        addToFigures(node, LevelOrder::sizeOf(was), -1);
        addToFigures(node, node.size);
        setRank(i, rank);
        differ = true;
    }
    // Ranks written here are newer than any order made before, even when a full read follows.
    if (differ)
        ++version_;
    if (!complete)
        return false;
    changesRead_ = positions.size();
    return true;
}

std::uint64_t LevelSnapshot::rankAt(std::size_t i) const
{
    if (!heldRanks_.empty()) {
        if (const auto held = heldRanks_.find(static_cast<std::uint32_t>(i)); held != heldRanks_.end())
            return held->second;
    }
    return (*ranks_)[i];
}

void LevelSnapshot::setRank(std::size_t i, std::uint64_t rank)
{
    if (ranksShared())
        heldRanks_[static_cast<std::uint32_t>(i)] = rank;
    else
        (*ranks_)[i] = rank;
}

void LevelSnapshot::settleRanks()
{
    if (heldRanks_.empty() || ranksShared())
        return;
    for (const auto &[i, rank] : heldRanks_)
        (*ranks_)[i] = rank;
    heldRanks_.clear();
}

std::shared_ptr<std::vector<std::uint64_t>> LevelSnapshot::currentRanks()
{
    settleRanks();
    if (heldRanks_.empty())
        return ranks_;
    // A job still holds the ranks (one order at a time is the rule, so hardly ever).
    auto copy = std::make_shared<std::vector<std::uint64_t>>(*ranks_);
    for (const auto &[i, rank] : heldRanks_)
        (*copy)[i] = rank;
    return copy;
}

LevelSnapshot::Job LevelSnapshot::job()
{
    return {currentRanks(), denominator_, epoch_, version_};
}

LevelOrder::Order LevelSnapshot::make(const Job &job, LevelOrder::Scratch &scratch)
{
    static const std::vector<std::uint64_t> none;
    return LevelOrder::order(job.ranks ? *job.ranks : none, job.denominator, scratch);
}

void LevelSnapshot::orderNow()
{
    const std::shared_ptr<std::vector<std::uint64_t>> ranks = currentRanks();
    take({nullptr, denominator_, epoch_, version_},
         LevelOrder::order(*ranks, denominator_, scratch_, std::move(spareOrder_)));
}

bool LevelSnapshot::take(const Job &job, LevelOrder::Order order)
{
    if (job.epoch != epoch_)
        return false;
    spareOrder_ = std::move(order_);
    order_ = std::move(order.indices);
    smallBegin_ = order.smallBegin;
    smallEnd_ = order.smallEnd;
    smallBytes_ = order.smallBytes;
    maxSize_ = order.maxSize;
    orderedVersion_ = job.version;
    awaitingOrder_ = false;
    orderedDenominator_ = job.denominator;
    colors_.clear();
    if (!uniqueIds_)
        colors_ = ColorMap::colorIndices(visibleEntries());
    return true;
}

void LevelSnapshot::sync(const std::vector<MapNode> *listing, bool showHidden, bool atTop, const DiskInfo &disk)
{
    if (read(listing, showHidden, atTop, disk) != Reorder::none)
        orderNow();
}

void LevelSnapshot::addToFigures(const MapNode &node, std::optional<std::int64_t> size, int sign)
{
    levelTotal_ += sign * size.value_or(0);
    if (LevelEntries::isPending(node, size))
        pending_ += sign;
    if (size && *size >= 1) {
        sizedCount_ = sign > 0 ? sizedCount_ + 1 : sizedCount_ - 1;
        sizedBytes_ += sign * *size;
    }
}

std::vector<MapNode> LevelSnapshot::visibleEntries() const
{
    std::vector<MapNode> entries;
    entries.reserve(order_.size());
    for (std::uint32_t index : order_)
        entries.push_back((*listing_)[index]);
    return entries;
}

int LevelSnapshot::colorIndex(std::size_t position) const
{
    return uniqueIds_ ? static_cast<int>(position % ColorMap::paletteSize) : colors_[position];
}
