#include "ui/logic/spacemap/LevelEntries.h"

#include <algorithm>

std::string LevelEntries::levelKey(const std::optional<std::filesystem::path> &current)
{
    return current ? current->native() : std::string();
}

std::vector<std::size_t> LevelEntries::visibleOrder(const std::vector<MapNode> &listing, bool showHidden)
{
    struct Keyed {
        std::int64_t size;
        std::size_t position;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(listing.size());
    for (std::size_t i = 0; i < listing.size(); ++i) {
        const MapNode &node = listing[i];
        if (!showHidden && node.name.starts_with('.'))
            continue;
        keyed.push_back({node.size.value_or(-1), i});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.size > b.size; });
    std::vector<std::size_t> order;
    order.reserve(keyed.size());
    for (const Keyed &k : keyed)
        order.push_back(k.position);
    return order;
}

std::vector<MapNode> LevelEntries::visibleEntries(const std::vector<MapNode> *listing, bool showHidden)
{
    std::vector<MapNode> entries;
    if (!listing)
        return entries;
    const std::vector<std::size_t> order = visibleOrder(*listing, showHidden);
    entries.reserve(order.size());
    for (std::size_t position : order)
        entries.push_back((*listing)[position]);
    return entries;
}

std::int64_t LevelEntries::levelTotal(const std::vector<MapNode> &entries)
{
    std::int64_t total = 0;
    for (const MapNode &node : entries)
        total += node.size.value_or(0);
    return total;
}

std::int64_t LevelEntries::headerTotal(bool atTop, const DiskInfo &disk, std::int64_t levelTotal)
{
    return atTop ? disk.total - disk.available : levelTotal;
}

std::int64_t LevelEntries::levelDenominator(bool atTop, const DiskInfo &disk, std::int64_t levelTotal)
{
    return std::max<std::int64_t>(1, headerTotal(atTop, disk, levelTotal));
}

bool LevelEntries::isPending(const MapNode &node)
{
    return isPending(node, node.size);
}

bool LevelEntries::isPending(const MapNode &node, const std::optional<std::int64_t> &size)
{
    return !size && !node.blocked && !node.managedBy;
}

int LevelEntries::pendingCount(const std::vector<MapNode> &entries)
{
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const MapNode &node) { return isPending(node); }));
}
