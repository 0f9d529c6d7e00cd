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

LevelSnapshot::Reorder LevelSnapshot::read(const std::vector<MapNode> *listing, bool showHidden, bool atTop,
                                           const DiskInfo &disk, std::size_t laterFrom)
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

    // While an order is being made from the ranks of an earlier read, new ranks could not be
    // ordered before it is back anyway: only the figures are read, and the ranks are read again
    // once it is taken in (ordered() stays false until then).
    const bool beingOrdered = ranks_.use_count() > 1;
    if (listing && !changed && beingOrdered) {
        readFigures(*listing, showHidden, atTop, disk);
        ranksBehind_ = true;
        return Reorder::later;
    }
    ranksBehind_ = false;
    if (beingOrdered) // for a listing or filter of its own; the order being made is refused
        ranks_ = std::make_shared<std::vector<std::uint64_t>>();

    // One pass in the listing's order: the figures, and the ranks, written over the last ones
    // in place. A big level takes no fresh memory per read, which on some machines costs more
    // than the pass itself.
    std::vector<std::uint64_t> &ranks = *ranks_;
    const std::size_t n = listing ? listing->size() : 0;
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
            addToFigures(node);
        }
        if (ranks[i] != rank) {
            ranks[i] = rank;
            differ = true;
        }
    }
    headerTotal_ = LevelEntries::headerTotal(atTop, disk, levelTotal_);
    denominator_ = LevelEntries::levelDenominator(atTop, disk, levelTotal_);

    if (differ)
        ranksOrdered_ = false;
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

LevelSnapshot::Job LevelSnapshot::job() const
{
    return {ranks_, denominator_, epoch_};
}

LevelOrder::Order LevelSnapshot::make(const Job &job, LevelOrder::Scratch &scratch)
{
    static const std::vector<std::uint64_t> none;
    return LevelOrder::order(job.ranks ? *job.ranks : none, job.denominator, scratch);
}

void LevelSnapshot::orderNow()
{
    take(job(), LevelOrder::order(*ranks_, denominator_, scratch_, std::move(spareOrder_)));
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
    // The ranks are written only while nothing orders them, so they are still the job's.
    ranksOrdered_ = true;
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

void LevelSnapshot::readFigures(const std::vector<MapNode> &listing, bool showHidden, bool atTop, const DiskInfo &disk)
{
    levelTotal_ = 0;
    pending_ = 0;
    sizedCount_ = 0;
    sizedBytes_ = 0;
    for (const MapNode &node : listing) {
        if (showHidden || !node.name.starts_with('.'))
            addToFigures(node);
    }
    headerTotal_ = LevelEntries::headerTotal(atTop, disk, levelTotal_);
    denominator_ = LevelEntries::levelDenominator(atTop, disk, levelTotal_);
}

void LevelSnapshot::addToFigures(const MapNode &node)
{
    levelTotal_ += node.size.value_or(0);
    if (LevelEntries::isPending(node))
        ++pending_;
    if (node.size && *node.size >= 1) {
        ++sizedCount_;
        sizedBytes_ += *node.size;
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
