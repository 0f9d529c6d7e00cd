// The Space Map's measuring: listing a level, showing cached sizes at once, walking every
// entry in the background and filling in sizes, look-ahead listings and the cache.
//
// The main thread only decides and applies. Walks, look-ahead listings and the listings of big
// folders run on worker threads, and their results come back through the main-thread queue in
// the order they complete. Small folders are still listed on the spot, so the usual folder
// shows at once; a folder with more entries than a few milliseconds of listing is listed in
// the background instead of holding the window.

#include "app/AppModel.h"
#include "app/BackgroundTask.h"
#include "app/SpaceMap.h"
#include "app/clean/LocationFailure.h"
#include "platform/ForegroundPlace.h"
#include "platform/MountPoint.h"
#include "platform/ThreadPriority.h"
#include "platform/Trash.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace fs = std::filesystem;

namespace {
// Entries the main thread lists in one call of loadMap (the folder and the sub-folders it
// fills in from the cache together); anything more is listed in the background.
constexpr std::size_t syncListingEntries = 1000;
// Entries one worker measures before it lets walks of other folders take their turn.
constexpr std::size_t walksPerTurn = 16;
// Cache tables up to this many entries are built, and whole caches up to this size written,
// on the main thread; bigger ones in the background.
constexpr std::size_t syncCacheEntries = 2000;
// Listings shorter than this are searched in place; longer ones through an index.
constexpr std::size_t indexedListing = 64;

bool isMeasurable(const MapNode &node)
{
    return node.url && !node.blocked && !node.managedBy;
}

bool isApplicationBundle(const fs::path &location)
{
    return location.extension() == ".app";
}
} // namespace

AppModel::Targets AppModel::targetsOf(const std::vector<MapNode> &listing)
{
    // Locations as plain strings: copying a path object copies its parsed parts too, which a
    // folder of a hundred thousand files would feel.
    Targets targets;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        if (isMeasurable(listing[i]))
            targets.push_back({i, listing[i].url->native()});
    }
    return targets;
}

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

MapNode *AppModel::mapEntry(const std::string &key, const std::string &id, std::size_t position, bool sameListing)
{
    const auto listing = map_.find(key);
    if (listing == map_.end())
        return nullptr;
    std::vector<MapNode> &nodes = listing->second;
    // The listing the walks were taken from: the entry is where its target says, and its path
    // is not read (in a long listing, reading it is a cache miss for every result).
    if (sameListing && position < nodes.size())
        return &nodes[position];
    if (nodes.size() < indexedListing) {
        const auto node = std::find_if(nodes.begin(), nodes.end(), [&](const MapNode &n) { return n.id() == id; });
        return node == nodes.end() ? nullptr : &*node;
    }
    // A long listing is one folder's, whose entries have distinct ids; usually it is still the
    // listing the walk was started from, and the entry stands where it stood then.
    if (position < nodes.size() && nodes[position].url && nodes[position].url->native() == id)
        return &nodes[position];
    // Built on first use and dropped whenever the listing is replaced; the index points into
    // the listing's own strings, which stay put while only sizes change.
    MapIndex &index = mapIndex_[key];
    if (index.empty()) {
        index.reserve(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const MapNode &node = nodes[i];
            index.try_emplace(node.url ? std::string_view(node.url->native()) : std::string_view(node.name), i);
        }
    }
    const auto found = index.find(id);
    return found == index.end() ? nullptr : &nodes[found->second];
}

AppModel::MapSizeLog AppModel::mapSizeLog(const std::string &key) const
{
    MapSizeLog log;
    if (!map_.contains(key))
        return log;
    log.stamp = mapStamp(key);
    static const std::vector<std::uint32_t> none;
    const auto found = mapSizeLogs_.find(key);
    log.positions = found == mapSizeLogs_.end() ? &none : &found->second;
    return log;
}

std::uint64_t AppModel::mapStamp(const std::string &key) const
{
    const auto stamp = mapStamps_.find(key);
    return stamp == mapStamps_.end() ? 0 : stamp->second;
}

bool AppModel::listingUnderWay(const std::string &key) const
{
    const auto owner = mapOwner_.find(key);
    if (owner == mapOwner_.end())
        return false;
    const auto run = mapRuns_.find(owner->second);
    return run != mapRuns_.end() && run->second.listing && run->second.epoch == mapEpoch_;
}

void AppModel::loadMap(const std::optional<fs::path> &folder)
{
    assertMainThread();
    const std::string key = folder ? folder->native() : std::string();

    // A listed level stays as it is, unless it still shows cached sizes that nothing is
    // refreshing any more. A level being listed in the background counts as listed, unless
    // the listings were emptied since it began.
    if (map_.contains(key)) {
        const bool stale = mapUpdating_.contains(key) && !mapMeasuring_.contains(key) && !mapFromParent_.contains(key);
        if (!stale)
            return;
    } else if (listingUnderWay(key)) {
        return;
    }

    const std::uint64_t runId = nextMapRun_++;
    MapRun &run = mapRuns_[runId];
    run.key = key;
    run.epoch = mapEpoch_;
    mapMeasuring_.insert(key);
    mapOwner_[key] = runId;

    if (!folder) {
        listed(runId, SpaceMap::rootNodes(systemRoot_));
        return;
    }
    if (std::optional<std::vector<MapNode>> listing = SpaceMap::childrenUpTo(*folder, syncListingEntries)) {
        listed(runId, std::move(*listing));
        return;
    }
    run.listing = true;
    listings_.start([this, runId, location = *folder] {
        ThreadPriority::lowerCurrentThread();
        std::vector<MapNode> listing = SpaceMap::children(location);
        Targets targets = targetsOf(listing);
        mainQueue_.post([this, runId, listing = std::move(listing), targets = std::move(targets)]() mutable {
            listedInBackground(runId, std::move(listing), std::move(targets));
        });
    });
}

void AppModel::moveMapEntryToTrash(const fs::path &location)
{
    assertMainThread();
    // Off the main thread: moving a big folder across file systems copies it. Whatever the
    // outcome, the listings may show what moved, so they all go once it is over.
    runInBackground<std::optional<std::string>>(
        listings_, arena_, this,
        [location]() -> std::optional<std::string> {
            std::error_code error;
            if (Trash::moveToTrash(location, error) || error == std::errc::no_such_file_or_directory)
                return std::nullopt;
            return Cleaner::unscannedLocationFailure(error, location).description();
        },
        [this, name = location.filename().native()](std::optional<std::string> message) {
            setMapTrashFailure(message ? std::optional<MapTrashFailure>(MapTrashFailure{name, std::move(*message)})
                                       : std::nullopt);
            setMap({});
        });
}

void AppModel::listedInBackground(std::uint64_t runId, std::vector<MapNode> listing, Targets targets)
{
    assertMainThread();
    const auto found = mapRuns_.find(runId);
    if (found == mapRuns_.end())
        return;
    found->second.listing = false;
    if (found->second.epoch != mapEpoch_) {
        // The listings were emptied while this one was made (a scan, a clean, a move to the
        // Trash): it may show what is gone. The folder counts as not listed again.
        const std::string key = found->second.key;
        mapRuns_.erase(found);
        if (const auto owner = mapOwner_.find(key); owner != mapOwner_.end() && owner->second == runId) {
            mapOwner_.erase(owner);
            mapMeasuring_.erase(key);
        }
        return;
    }
    listed(runId, std::move(listing), std::move(targets));
}

void AppModel::listed(std::uint64_t runId, std::vector<MapNode> listing, std::optional<Targets> targets)
{
    MapRun &run = mapRuns_.at(runId);
    const std::string key = run.key;
    std::size_t budget = syncListingEntries;

    if (const auto cached = mapCache_.sizes.find(key); cached != mapCache_.sizes.end()) {
        setMapUpdatingEntry(key, true);
        listing = withCachedSizes(key, std::move(listing));
        if (key.empty()) {
            if (auto system = cached->second.find(SpaceMap::systemNodeName()); system != cached->second.end())
                listing.push_back(SpaceMap::systemNode(system->second));
        }
        // Sub-folders the cache knows are listed now, so opening one shows sizes at once; the
        // walk of this level refreshes them. What does not fit the main thread's share is
        // listed in the background and filled in when it arrives.
        std::vector<fs::path> later;
        for (const MapNode &node : listing) {
            if (!node.canOpen())
                continue;
            const std::string childKey = node.url->native();
            if (map_.contains(childKey) || !mapCache_.sizes.contains(childKey))
                continue;
            std::optional<std::vector<MapNode>> children;
            if (later.empty() && budget > 0)
                children = SpaceMap::childrenUpTo(*node.url, budget);
            if (!children) {
                later.push_back(*node.url);
                continue;
            }
            budget -= children->size();
            fillFromCache(runId, childKey, std::move(*children));
        }
        if (!later.empty()) {
            listings_.start([this, runId, later = std::move(later)] {
                ThreadPriority::lowerCurrentThread();
                std::vector<std::pair<std::string, std::vector<MapNode>>> listings;
                for (const fs::path &folder : later)
                    listings.emplace_back(folder.native(), SpaceMap::children(folder));
                mainQueue_.post([this, runId, listings = std::move(listings)]() mutable {
                    const auto run = mapRuns_.find(runId);
                    if (run == mapRuns_.end() || run->second.epoch != mapEpoch_)
                        return;
                    for (auto &[childKey, children] : listings) {
                        if (!map_.contains(childKey) && mapCache_.sizes.contains(childKey))
                            fillFromCache(runId, childKey, std::move(children));
                    }
                });
            });
        }
    }

    if (!targets)
        targets = targetsOf(listing);
    setMapListing(key, std::move(listing));
    mapRuns_.at(runId).stamp = mapStamp(key);
    startMeasuring(runId, std::move(*targets));
}

void AppModel::fillFromCache(std::uint64_t runId, const std::string &childKey, std::vector<MapNode> children)
{
    setMapListing(childKey, withCachedSizes(childKey, std::move(children)));
    setMapUpdatingEntry(childKey, true);
    mapFromParent_[childKey] = runId;
    mapRuns_.at(runId).filledFromCache.push_back(childKey);
}

void AppModel::startMeasuring(std::uint64_t runId, Targets targets)
{
    MapRun &run = mapRuns_.at(runId);
    run.total = static_cast<int>(targets.size());
    setMapProgressEntry(run.key, MapProgress{0, run.total});

    if (targets.empty()) {
        finishMeasuring(runId);
        return;
    }
    // A few workers take the targets in listing order, one at a time; each gives its thread
    // back after a handful, so a folder opened meanwhile gets walked without waiting for this
    // one to end.
    auto job = std::make_shared<WalkJob>(runId, sizeWalker_, std::move(targets), !run.key.empty());
    run.job = job;
    const std::size_t workers = std::min<std::size_t>(job->targets.size(), std::max(1, workers_.maxThreadCount()));
    for (std::size_t i = 0; i < workers; ++i)
        workers_.start([this, job] { walkTurn(job); });
}

void AppModel::walkTurn(const std::shared_ptr<WalkJob> &job)
{
    for (std::size_t walked = 0; walked < walksPerTurn; ++walked) {
        const std::size_t index = job->next.fetch_add(1);
        if (index >= job->targets.size())
            return;
        // Between walks a walker holds nothing: while the window's thread is in a long turn, the
        // walkers beyond the cores it leaves free wait here for it.
        Measurement measurement = [&] {
            const ForegroundPlace place;
            return arena_.run([&] { return measure(*job, job->targets[index]); });
        }();
        job->totals[index] = measurement.total;
        mainQueue_.post([this, runId = job->runId, measurement = std::move(measurement)]() mutable {
            applyMeasurement(runId, std::move(measurement));
        });
    }
    if (job->next.load() < job->targets.size())
        workers_.start([this, job] { walkTurn(job); });
}

AppModel::Measurement AppModel::measure(const WalkJob &job, const Target &target)
{
    Measurement measurement;
    measurement.target = static_cast<std::size_t>(&target - job.targets.data());
    // A top-level place is measured where it leads (the home folder reached through a link);
    // its listing keeps the path it is shown by.
    const fs::path url = target.location;
    const fs::path walked = job.insideFolder ? url : SpaceMap::measuredLocation(url);
    const MountPoint::Entry entry = MountPoint::entryAt(walked.native());
    // A folder's walks stay on its file system, so a mount point inside it (a disk mounted in the
    // home, a container's overlay under /var) shows 0 there: it adds nothing to the folder's own
    // total either. It is not walked now: opening it measures it on its own file system. The top
    // level's places are measured whatever they are.
    if (job.insideFolder && entry.beginsFileSystem) {
        measurement.ownFileSystem = true;
        return measurement;
    }
    // Whatever goes wrong in the walk, the result still comes back (as 0) so the folder's
    // measuring can end.
    try {
        Scanner::SizeBreakdown breakdown = job.walker(walked);
        measurement.total = breakdown.total;
        measurement.children = std::move(breakdown.children);
    } catch (...) {
        measurement.total = 0;
        measurement.children.clear();
    }
    // Read again after the walk: a folder that went meanwhile gets no look-ahead. (A file that
    // became a folder gets none either, until its parent is measured again.)
    std::error_code error;
    const bool isDirectory = entry.isDirectory && fs::symlink_status(walked, error).type() == fs::file_type::directory;
    // The folder's own listing for the look-ahead, made here so the main thread never waits
    // for a directory; the main thread decides whether it is used.
    // Its entries get the sizes the same walk found; one the walk did not report shows 0.
    if (isDirectory && !isApplicationBundle(url)) {
        try {
            std::vector<MapNode> listing = SpaceMap::children(url);
            for (MapNode &node : listing) {
                if (node.blocked || node.managedBy)
                    continue;
                const auto size = measurement.children.find(node.name);
                node.size = size != measurement.children.end() ? size->second : 0;
            }
            // A long listing's cache table is made here too, where it costs the window nothing.
            if (listing.size() > syncCacheEntries) {
                SizePairs pairs;
                pairs.reserve(listing.size());
                for (const MapNode &node : listing) {
                    if (node.size)
                        pairs.emplace_back(node.id(), *node.size);
                }
                measurement.lookAheadSizes = std::move(pairs);
            }
            measurement.lookAhead = std::move(listing);
        } catch (...) {
            measurement.lookAhead.reset();
        }
    }
    return measurement;
}

void AppModel::applyMeasurement(std::uint64_t runId, Measurement measurement)
{
    assertMainThread();
    const auto found = mapRuns_.find(runId);
    if (found == mapRuns_.end())
        return;
    MapRun &run = found->second;
    // The run's walks outlive it on the workers; its targets are the results' ids.
    const std::shared_ptr<const WalkJob> job = run.job;
    const Target &target = job->targets[measurement.target];
    const std::string &id = target.location;

    if (MapNode *node = mapEntry(run.key, id, target.position, mapStamp(run.key) == run.stamp);
        node && node->size != measurement.total) {
        node->size = measurement.total;
        mapSizeLogs_[run.key].push_back(static_cast<std::uint32_t>(node - map_.at(run.key).data()));
        emit mapChanged();
    }

    ++run.done;
    const auto owner = mapOwner_.find(run.key);
    if (owner != mapOwner_.end() && owner->second == runId)
        setMapProgressEntry(run.key, MapProgress{run.done, run.total});

    // A walk that began before the listings were emptied (a scan, a clean, a move to the Trash)
    // may have listed what is gone since: its look-ahead listing is neither shown nor cached.
    if (run.epoch == mapEpoch_)
        lookAhead(id, measurement);
    // A mount point's listing filled from the cache gets no look-ahead: it stays marked as
    // updating but no longer waits for this run, so opening it measures it anew.
    if (measurement.ownFileSystem) {
        if (const auto filled = mapFromParent_.find(id); filled != mapFromParent_.end() && filled->second == runId)
            mapFromParent_.erase(filled);
    }

    if (run.done == run.total)
        finishMeasuring(runId);
}

void AppModel::lookAhead(const std::string &childKey, Measurement &measurement)
{
    if (!measurement.lookAhead)
        return;
    if (map_.contains(childKey) && !mapUpdating_.contains(childKey))
        return;

    std::vector<MapNode> listing = std::move(*measurement.lookAhead);
    if (measurement.lookAheadSizes) {
        storeInBackground(childKey,
                          [pairs = std::move(*measurement.lookAheadSizes)]() mutable { return std::move(pairs); });
    } else {
        storeInCache(childKey, listing);
    }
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
            if (run.key.empty()) {
                // The system's share: the used space that the measured places do not explain.
                std::vector<MapNode> nodes = listing->second;
                std::erase_if(nodes, [](const MapNode &n) { return !n.url; });
                std::int64_t measured = 0;
                for (const MapNode &node : nodes)
                    measured += node.size.value_or(0);
                const std::int64_t used = disk_.total - disk_.available;
                nodes.push_back(SpaceMap::systemNode(std::max<std::int64_t>(0, used - measured)));
                storeInCache(run.key, nodes);
                setMapListing(run.key, std::move(nodes));
            } else if (run.job && mapStamp(run.key) == run.stamp && listing->second.size() > syncCacheEntries) {
                // Still the listing the walks began with, and every entry's size is its walk's
                // total: the walks' own locations and totals make the table, and nothing of
                // the long listing is read here.
                storeInBackground(run.key, [job = run.job] {
                    SizePairs pairs;
                    pairs.reserve(job->targets.size());
                    for (std::size_t i = 0; i < job->targets.size(); ++i)
                        pairs.emplace_back(job->targets[i].location, job->totals[i]);
                    return pairs;
                });
            } else {
                storeInCache(run.key, listing->second);
            }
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

    saveCache();
}

void AppModel::storeInCache(const std::string &key, const std::vector<MapNode> &nodes)
{
    if (nodes.size() <= syncCacheEntries) {
        ++mapStores_[key];
        mapCache_.store(key, nodes);
        mapSaver_.store(key, mapCache_.sizes[key]);
        return;
    }
    SizePairs pairs;
    pairs.reserve(nodes.size());
    for (const MapNode &node : nodes) {
        if (node.size)
            pairs.emplace_back(node.id(), *node.size);
    }
    storeInBackground(key, [pairs = std::move(pairs)]() mutable { return std::move(pairs); });
}

void AppModel::storeInBackground(const std::string &key, std::function<SizePairs()> sizes)
{
    // The table is built on the saver's thread; the model's copy takes it when it is back,
    // unless the folder was stored again meanwhile.
    const std::uint64_t stamp = ++mapStores_[key];
    mapSaver_.build(key, std::move(sizes), [this, key, stamp](MapCacheSaver::Table table) {
        mainQueue_.post([this, key, stamp, table = std::move(table)]() mutable {
            if (mapStores_[key] == stamp)
                mapCache_.sizes[key].swap(table);
            // The table this one replaces goes with the closure, off the hot path of a result.
        });
    });
}

void AppModel::saveCache()
{
    // Always by the saver, in its turn: even a small cache is written with a flush to the disk,
    // which can hold the thread that asks for tens of milliseconds.
    mapSaver_.save();
}
