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

const std::vector<MapNode> &noEntries()
{
    static const std::vector<MapNode> none;
    return none;
}
} // namespace

bool LevelSnapshot::sameListing(const std::vector<MapNode> *listing) const
{
    if (listing != listing_)
        return false;
    return !listing || (listing->data() == storage_ && listing->size() == length_);
}

void LevelSnapshot::sync(const std::vector<MapNode> *listing, bool showHidden, bool atTop, const DiskInfo &disk)
{
    listed_ = listing != nullptr;
    if (!sameListing(listing)) {
        // Colours repeat only where ids do, which only a listing of its own can change. Inside
        // a folder every entry is a path of that folder, unique by the file system; only the
        // top level, put together from several places, needs looking at (a hundred thousand
        // paths take longer to hash than a frame lasts).
        uniqueIds_ = !listing || !atTop || idsAreUnique(*listing);
    }
    listing_ = listing;
    storage_ = listing ? listing->data() : nullptr;
    length_ = listing ? listing->size() : 0;
    const std::vector<MapNode> &nodes = listing ? *listing : noEntries();

    order_ = LevelEntries::visibleOrder(nodes, showHidden);
    colors_.clear();
    if (!uniqueIds_) {
        const std::vector<MapNode> entries = visibleEntries();
        colors_ = ColorMap::colorIndices(entries);
    }

    levelTotal_ = 0;
    pending_ = 0;
    for (std::size_t position : order_) {
        const MapNode &node = nodes[position];
        levelTotal_ += node.size.value_or(0);
        if (LevelEntries::isPending(node))
            ++pending_;
    }
    headerTotal_ = LevelEntries::headerTotal(atTop, disk, levelTotal_);
    denominator_ = LevelEntries::levelDenominator(atTop, disk, levelTotal_);
    maxSize_ = order_.empty() || !entry(0).size ? 1.0 : static_cast<double>(*entry(0).size);

    split_ = {};
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const MapNode &node = entry(i);
        if (SmallEntries::isSmall(node, denominator_)) {
            split_.small.push_back(i);
            split_.smallBytes += *node.size;
        } else {
            split_.main.push_back(i);
        }
    }
}

std::vector<MapNode> LevelSnapshot::visibleEntries() const
{
    std::vector<MapNode> entries;
    entries.reserve(order_.size());
    for (std::size_t position : order_)
        entries.push_back((*listing_)[position]);
    return entries;
}

int LevelSnapshot::colorIndex(std::size_t position) const
{
    return uniqueIds_ ? static_cast<int>(position % ColorMap::paletteSize) : colors_[position];
}
