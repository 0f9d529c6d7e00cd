/*
 * Builds and tears down the model and holds the writers of its state. A typical writer checks the
 * thread, returns if the new value equals the stored one, then stores it and emits the matching
 * signal. Handlers therefore read the new value already, and an equal write causes no redraw.
 * Writers that replace Space Map listings must also renew the stamps and drop the indexes and size
 * logs that describe the old ones.
 */
#include "app/AppModel.h"

#include "app/BackgroundTask.h"

#include <QCoreApplication>
#include <QThread>

AppModel::AppModel(QObject *parent)
    : QObject(parent)
    , disk_(DiskInfo::current())
    , mapCache_(MapCache::load())
    , scanStarted_(std::chrono::system_clock::now())
    , sizeWalker_(&Scanner::sizeBreakdown)
{
    assertMainThread();
    // Several entries are walked at once; the walks themselves may fan out further.
    workers_.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
    // Moves to the Trash share this pool, so one long move still leaves a thread for listing
    // folders.
    listings_.setMaxThreadCount(2);
    // Room for the eight category scans, the access check, the probe and a clean at once, so
    // none waits for another to finish.
    tasks_.setMaxThreadCount(12);
    keepThreads(workers_);
    keepThreads(listings_);
    keepThreads(tasks_);
    // An empty argument makes setCleanRunner and setTrashOperations install the Cleaner's own
    // functions, so clean and freeTrashedItems can call them without a null test.
    setCategoryScanner({});
    setCleanRunner({});
    setTrashOperations({});
    setEventSink({});
}

AppModel::~AppModel()
{
    // Workers post their results to this object; let them end before it goes. Results still
    // queued for it are dropped with it.
    workers_.waitForDone();
    listings_.waitForDone();
    tasks_.waitForDone();
    mapSaver_.waitForDone();
}

void AppModel::assertMainThread() const
{
    Q_ASSERT(QThread::currentThread() == thread());
    // The check above would pass for a model created and used on a worker thread; this one ties it
    // to the application's thread, if an application exists.
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
}

void AppModel::setWindowShown(const QObject *window, bool shown)
{
    assertMainThread();
    if (shown)
        shownWindows_.insert(window);
    else
        shownWindows_.erase(window);
    // With two windows shown, hiding one leaves the set non-empty and the arena still told of a
    // shown window. The set keeps addresses, so repeated reports from one window count once.
    arena_.setWindowShown(!shownWindows_.empty());
}

void AppModel::setRoute(std::optional<Category> route)
{
    assertMainThread();
    if (route_ == route)
        return;
    route_ = route;
    emit routeChanged();
}

void AppModel::replaceSelection(std::set<std::string> selection)
{
    assertMainThread();
    if (selection_ == selection)
        return;
    selection_ = std::move(selection);
    emit selectionChanged();
}

void AppModel::setMap(MapListings map)
{
    assertMainThread();
    // Listings under way in the background may show what was just removed: they no longer count.
    ++mapEpoch_;
    // Read before `map` is moved from. Emptying an already empty map still emits
    // mapListingsDropped, because the new epoch has voided listings in the making that a view may
    // be waiting for.
    const bool dropped = map.empty();
    if (map_ != map) {
        map_ = std::move(map);
        // The index keys point into the strings of the old listings, so they cannot outlive them.
        mapIndex_.clear();
        mapStamps_.clear();
        mapSizeLogs_.clear();
        // Stamps are not reused: a run that holds stamp 5 finds 6 here, and mapEntry then stops
        // trusting its positions blindly.
        for (const auto &[key, nodes] : map_)
            mapStamps_[key] = nextMapStamp_++;
        emit mapChanged();
    }
    if (dropped)
        emit mapListingsDropped();
}

void AppModel::setSizeWalker(SizeWalker walker)
{
    assertMainThread();
    // Each measuring copies the walker when it starts, so walks under way keep the previous one.
    sizeWalker_ = walker ? std::move(walker) : SizeWalker(&Scanner::sizeBreakdown);
}

void AppModel::setSystemRoot(std::filesystem::path root)
{
    assertMainThread();
    systemRoot_ = std::move(root);
}

void AppModel::setItems(std::vector<CleanupItem> items)
{
    assertMainThread();
    if (items_ == items)
        return;
    items_ = std::move(items);
    emit itemsChanged();
}

void AppModel::appendItems(const std::vector<CleanupItem> &items)
{
    assertMainThread();
    if (items.empty())
        return;
    // Items are added as they come; ids already present are not looked for.
    items_.insert(items_.end(), items.begin(), items.end());
    emit itemsChanged();
}

void AppModel::setDisk(const DiskInfo &disk)
{
    assertMainThread();
    if (disk_ == disk)
        return;
    disk_ = disk;
    emit diskChanged();
}

void AppModel::setScanning(std::set<Category> scanning)
{
    assertMainThread();
    if (scanning_ == scanning)
        return;
    scanning_ = std::move(scanning);
    emit scanningChanged();
}

void AppModel::setHasScanned(bool hasScanned)
{
    assertMainThread();
    if (hasScanned_ == hasScanned)
        return;
    hasScanned_ = hasScanned;
    emit hasScannedChanged();
}

void AppModel::setIsCleaning(bool isCleaning)
{
    assertMainThread();
    if (isCleaning_ == isCleaning)
        return;
    isCleaning_ = isCleaning;
    emit isCleaningChanged();
}

void AppModel::setIsFreeingTrash(bool isFreeingTrash)
{
    assertMainThread();
    if (isFreeingTrash_ == isFreeingTrash)
        return;
    isFreeingTrash_ = isFreeingTrash;
    emit isFreeingTrashChanged();
}

void AppModel::setMapTrashFailure(std::optional<MapTrashFailure> failure)
{
    assertMainThread();
    // A second failure with the same name and message equals the stored one and emits nothing.
    if (mapTrashFailure_ == failure)
        return;
    mapTrashFailure_ = std::move(failure);
    emit mapTrashFailureChanged();
}

void AppModel::setLastResult(std::optional<CleanResult> result)
{
    assertMainThread();
    if (lastResult_ == result)
        return;
    lastResult_ = std::move(result);
    emit lastResultChanged();
}

void AppModel::setCleanProgress(CleanProgress progress)
{
    assertMainThread();
    if (cleanProgress_ == progress)
        return;
    cleanProgress_ = std::move(progress);
    emit cleanProgressChanged();
}

void AppModel::setAccess(std::vector<FolderAccess> access)
{
    assertMainThread();
    if (access_ == access)
        return;
    access_ = std::move(access);
    emit accessChanged();
}

void AppModel::setMacInfo(std::optional<MacInfo> info)
{
    assertMainThread();
    if (macInfo_ == info)
        return;
    macInfo_ = std::move(info);
    emit macInfoChanged();
}

void AppModel::setMapProgress(std::map<std::string, MapProgress> progress)
{
    assertMainThread();
    if (mapProgress_ == progress)
        return;
    mapProgress_ = std::move(progress);
    emit mapProgressChanged();
}

void AppModel::setMapUpdating(std::set<std::string> updating)
{
    assertMainThread();
    if (mapUpdating_ == updating)
        return;
    mapUpdating_ = std::move(updating);
    emit mapUpdatingChanged();
}

void AppModel::setMapListing(const std::string &key, std::vector<MapNode> nodes)
{
    assertMainThread();
    auto found = map_.find(key);
    // An equal listing keeps its stamp, index and size log, so positions held by a running
    // measuring stay valid.
    if (found != map_.end() && found->second == nodes)
        return;
    map_[key] = std::move(nodes);
    // Index, stamp and log change before the signal, so a handler calling mapSizeLog gets the new
    // stamp with no old positions. The epoch stays, since other folders' listings remain valid.
    mapIndex_.erase(key);
    mapStamps_[key] = nextMapStamp_++;
    mapSizeLogs_.erase(key);
    emit mapChanged();
}

void AppModel::setMapProgressEntry(const std::string &key, std::optional<MapProgress> progress)
{
    assertMainThread();
    auto found = mapProgress_.find(key);
    // No value means the folder's measuring is over and its entry goes; removing an absent entry
    // is silent.
    if (!progress) {
        if (found == mapProgress_.end())
            return;
        mapProgress_.erase(found);
    } else {
        if (found != mapProgress_.end() && found->second == *progress)
            return;
        mapProgress_[key] = *progress;
    }
    emit mapProgressChanged();
}

void AppModel::setMapUpdatingEntry(const std::string &key, bool updating)
{
    assertMainThread();
    // Both calls report whether the set really changed: inserting a present key or erasing an
    // absent one gives false.
    const bool changed = updating ? mapUpdating_.insert(key).second : mapUpdating_.erase(key) > 0;
    if (changed)
        emit mapUpdatingChanged();
}
