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

    // While an order is being made from the keys of an earlier read, new keys could not be
    // ordered before it is back anyway: only the figures are read, and the keys are read again
    // once it is taken in (ordered() stays false until then).
    if (listing && !changed && keys_ && keys_ != orderedKeys_ && keys_.use_count() > 1) {
        readFigures(*listing, showHidden, atTop, disk);
        keysBehind_ = true;
        return Reorder::later;
    }
    keysBehind_ = false;

    // One pass in the listing's order: the figures, and a key per shown entry. The keys go
    // into a buffer of an earlier read that nothing holds any more: a big level takes no fresh
    // memory per read, which costs more than the pass itself.
    std::shared_ptr<Keys> keys;
    if (keys_ && keys_ != orderedKeys_ && keys_.use_count() == 1)
        keys = keys_;
    else if (spareKeys_ && spareKeys_.use_count() == 1)
        keys = std::move(spareKeys_);
    else
        keys = std::make_shared<Keys>();
    keys->clear();
    levelTotal_ = 0;
    pending_ = 0;
    if (listing) {
        keys->reserve(listing->size());
        for (std::size_t i = 0; i < listing->size(); ++i) {
            const MapNode &node = (*listing)[i];
            if (!showHidden && node.name.starts_with('.'))
                continue;
            keys->push_back({LevelOrder::rankOf(node.size), static_cast<std::uint32_t>(i)});
            levelTotal_ += node.size.value_or(0);
            if (LevelEntries::isPending(node))
                ++pending_;
        }
    }
    headerTotal_ = LevelEntries::headerTotal(atTop, disk, levelTotal_);
    denominator_ = LevelEntries::levelDenominator(atTop, disk, levelTotal_);

    if (keys_ && keys_ != keys && keys_ != orderedKeys_ && keys_.use_count() == 1)
        spareKeys_ = std::move(keys_);
    if (!changed && orderedKeys_ && denominator_ == orderedDenominator_ && *keys == *orderedKeys_) {
        if (keys != orderedKeys_)
            spareKeys_ = std::move(keys);
        keys_ = orderedKeys_;
        return Reorder::none;
    }
    keys_ = std::move(keys);
    if (changed || !orderedKeys_ || keys_->size() < laterFrom)
        return Reorder::now;
    return Reorder::later;
}

LevelSnapshot::Job LevelSnapshot::job() const
{
    return {keys_, denominator_, epoch_};
}

LevelOrder::Order LevelSnapshot::make(const Job &job, LevelOrder::Scratch &scratch)
{
    static const Keys none;
    return LevelOrder::order(job.keys ? *job.keys : none, job.denominator, scratch);
}

void LevelSnapshot::orderNow()
{
    const Job request = job();
    take(request, LevelOrder::order(keys_ ? *keys_ : Keys{}, denominator_, scratch_, std::move(spareOrder_)));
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
    // The keys were made here, by read; the job only looked at them.
    std::shared_ptr<Keys> taken = std::const_pointer_cast<Keys>(job.keys);
    if (orderedKeys_ && orderedKeys_ != taken && orderedKeys_ != keys_ && orderedKeys_.use_count() == 1)
        spareKeys_ = std::move(orderedKeys_);
    orderedKeys_ = std::move(taken);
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

bool LevelSnapshot::ordered() const
{
    return !keysBehind_ && keys_ == orderedKeys_ && denominator_ == orderedDenominator_;
}

void LevelSnapshot::readFigures(const std::vector<MapNode> &listing, bool showHidden, bool atTop, const DiskInfo &disk)
{
    levelTotal_ = 0;
    pending_ = 0;
    for (const MapNode &node : listing) {
        if (!showHidden && node.name.starts_with('.'))
            continue;
        levelTotal_ += node.size.value_or(0);
        if (LevelEntries::isPending(node))
            ++pending_;
    }
    headerTotal_ = LevelEntries::headerTotal(atTop, disk, levelTotal_);
    denominator_ = LevelEntries::levelDenominator(atTop, disk, levelTotal_);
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
