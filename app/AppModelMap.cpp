// The Space Map's measuring: listing a level, showing cached sizes at once, walking every
// entry in the background and filling in sizes, look-ahead listings and the cache.

#include "app/AppModel.h"
#include "app/SpaceMap.h"

#include <QMetaObject>
#include <algorithm>

namespace fs = std::filesystem;

namespace {
bool isMeasurable(const MapNode &node)
{
    return node.url && !node.blocked && !node.managedBy;
}

bool isApplicationBundle(const fs::path &location)
{
    return location.extension() == ".app";
}
} // namespace

std::vector<MapNode> AppModel::withCachedSizes(const std::string &key, std::vector<MapNode> nodes) const
{
    const auto cached = mapCache_.sizes.find(key);
    if (cached == mapCache_.sizes.end())
        return nodes;
    for (MapNode &node : nodes) {
        if (node.blocked || node.managedBy)
            continue;
        if (auto size = cached->second.find(node.id()); size != cached->second.end())
            node.size = size->second;
    }
    return nodes;
}

void AppModel::loadMap(const std::optional<fs::path> &folder)
{
    assertMainThread();
    const std::string key = folder ? folder->native() : std::string();

    // A listed level stays as it is, unless it still shows cached sizes that nothing is
    // refreshing any more.
    if (map_.contains(key)) {
        const bool stale = mapUpdating_.contains(key) && !mapMeasuring_.contains(key) && !mapFromParent_.contains(key);
        if (!stale)
            return;
    }

    const std::uint64_t runId = nextMapRun_++;
    MapRun &run = mapRuns_[runId];
    run.key = key;
    mapMeasuring_.insert(key);
    mapOwner_[key] = runId;

    std::vector<MapNode> listing = folder ? SpaceMap::children(*folder) : SpaceMap::rootNodes();

    if (const auto cached = mapCache_.sizes.find(key); cached != mapCache_.sizes.end()) {
        setMapUpdatingEntry(key, true);
        listing = withCachedSizes(key, std::move(listing));
        if (key.empty()) {
            if (auto system = cached->second.find(SpaceMap::systemNodeName); system != cached->second.end())
                listing.push_back(SpaceMap::systemNode(system->second));
        }
        // Sub-folders the cache knows are listed now, so opening one shows sizes at once; the
        // walk of this level refreshes them.
        for (const MapNode &node : listing) {
            if (!node.canOpen())
                continue;
            const std::string childKey = node.url->native();
            if (map_.contains(childKey) || !mapCache_.sizes.contains(childKey))
                continue;
            setMapListing(childKey, withCachedSizes(childKey, SpaceMap::children(*node.url)));
            setMapUpdatingEntry(childKey, true);
            mapFromParent_[childKey] = runId;
            run.filledFromCache.push_back(childKey);
        }
    }

    setMapListing(key, listing);
    startMeasuring(runId, listing);
}

void AppModel::startMeasuring(std::uint64_t runId, const std::vector<MapNode> &listing)
{
    MapRun &run = mapRuns_.at(runId);
    std::vector<MapNode> targets;
    std::copy_if(listing.begin(), listing.end(), std::back_inserter(targets), isMeasurable);
    run.total = static_cast<int>(targets.size());
    setMapProgressEntry(run.key, MapProgress{0, run.total});

    if (targets.empty()) {
        finishMeasuring(runId);
        return;
    }
    for (const MapNode &target : targets) {
        workers_.start([this, runId, walker = sizeWalker_, id = target.id(), url = *target.url]() {
            Measurement measurement;
            try {
                measurement.id = id;
                measurement.url = url;
                // Whatever goes wrong in the walk, the result still comes back (as 0) so the
                // folder's measuring can end.
                try {
                    Scanner::SizeBreakdown breakdown = walker(url);
                    measurement.total = breakdown.total;
                    measurement.children = std::move(breakdown.children);
                } catch (...) {
                    measurement.total = 0;
                    measurement.children.clear();
                }
                std::error_code error;
                measurement.isDirectory = fs::symlink_status(url, error).type() == fs::file_type::directory;
                QMetaObject::invokeMethod(
                    this,
                    [this, runId, measurement = std::move(measurement)]() mutable {
                        applyMeasurement(runId, std::move(measurement));
                    },
                    Qt::QueuedConnection);
            } catch (...) {
                // Nothing can be reported from here; the queue call above is the only way back.
            }
        });
    }
}

void AppModel::applyMeasurement(std::uint64_t runId, Measurement measurement)
{
    assertMainThread();
    const auto found = mapRuns_.find(runId);
    if (found == mapRuns_.end())
        return;
    MapRun &run = found->second;

    if (auto listing = map_.find(run.key); listing != map_.end()) {
        auto &nodes = listing->second;
        auto node =
            std::find_if(nodes.begin(), nodes.end(), [&](const MapNode &n) { return n.id() == measurement.id; });
        if (node != nodes.end() && node->size != measurement.total) {
            node->size = measurement.total;
            emit mapChanged();
        }
    }

    ++run.done;
    const auto owner = mapOwner_.find(run.key);
    if (owner != mapOwner_.end() && owner->second == runId)
        setMapProgressEntry(run.key, MapProgress{run.done, run.total});

    lookAhead(measurement);

    if (run.done == run.total)
        finishMeasuring(runId);
}

void AppModel::lookAhead(const Measurement &measurement)
{
    if (!measurement.isDirectory || isApplicationBundle(measurement.url))
        return;
    const std::string childKey = measurement.url.native();
    if (map_.contains(childKey) && !mapUpdating_.contains(childKey))
        return;

    std::vector<MapNode> listing = SpaceMap::children(measurement.url);
    for (MapNode &node : listing) {
        if (node.blocked || node.managedBy)
            continue;
        const auto size = measurement.children.find(node.name);
        node.size = size != measurement.children.end() ? size->second : 0;
    }
    mapCache_.store(childKey, listing);
    setMapListing(childKey, std::move(listing));
    setMapUpdatingEntry(childKey, false);
    mapFromParent_.erase(childKey);
}

void AppModel::finishMeasuring(std::uint64_t runId)
{
    const auto found = mapRuns_.find(runId);
    if (found == mapRuns_.end())
        return;
    const MapRun run = std::move(found->second);
    mapRuns_.erase(found);

    // The newest measuring of a folder owns its end. An older one that ends after every newer
    // one has ended has changed the listing since: it settles the system node and the cache too,
    // but leaves the folder's progress and updating state alone.
    const auto owner = mapOwner_.find(run.key);
    const bool owns = owner != mapOwner_.end() && owner->second == runId;
    const bool settles = owns || owner == mapOwner_.end();
    if (owns)
        mapOwner_.erase(owner);
    if (settles) {
        if (auto listing = map_.find(run.key); listing != map_.end()) {
            std::vector<MapNode> nodes = listing->second;
            if (run.key.empty()) {
                // The system's share: the used space that the measured places do not explain.
                std::erase_if(nodes, [](const MapNode &n) { return !n.url; });
                std::int64_t measured = 0;
                for (const MapNode &node : nodes)
                    measured += node.size.value_or(0);
                const std::int64_t used = disk_.total - disk_.available;
                nodes.push_back(SpaceMap::systemNode(std::max<std::int64_t>(0, used - measured)));
            }
            mapCache_.store(run.key, nodes);
            setMapListing(run.key, std::move(nodes));
        }
    }
    if (owns) {
        setMapUpdatingEntry(run.key, false);
        mapMeasuring_.erase(run.key);
        setMapProgressEntry(run.key, std::nullopt);
    }

    // Sub-folders this run listed from the cache but whose walk gave no look-ahead (they
    // vanished, or are no longer folders) keep their cached sizes and stop waiting for one.
    for (const std::string &childKey : run.filledFromCache) {
        const auto filled = mapFromParent_.find(childKey);
        if (filled == mapFromParent_.end() || filled->second != runId)
            continue;
        mapFromParent_.erase(filled);
        if (!mapMeasuring_.contains(childKey))
            setMapUpdatingEntry(childKey, false);
    }

    mapCache_.save();
}
