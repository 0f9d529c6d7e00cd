#pragma once

#include "app/CleanProgress.h"
#include "app/Insight.h"
#include "app/MainThreadQueue.h"
#include "app/MapCache.h"
#include "app/MapCacheSaver.h"
#include "app/MapNode.h"
#include "app/WorkArena.h"
#include "app/clean/CleanResult.h"
#include "app/clean/Cleaner.h"
#include "core/model/Category.h"
#include "core/model/CleanupItem.h"
#include "core/model/Date.h"
#include "core/model/DiskInfo.h"
#include "core/model/FolderAccess.h"
#include "core/model/MacInfo.h"
#include "core/model/Safety.h"
#include "core/scan/Size.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The one object that holds the application's changing state. Views read the published
// properties, call the operations and redraw on the matching change signal. Everything here is
// used on the main thread only; long work runs on the model's thread pool and its results are
// applied back on the main thread in the order they complete.
//
// The operations live in one source file per group: the state and its writers in AppModel.cpp,
// the scan, merge and selection in AppModelScan.cpp, the clean run and the freeing of the Trash
// in AppModelClean.cpp, the Space Map measuring in AppModelMap.cpp.
class AppModel final : public QObject {
    Q_OBJECT

public:
    // Folder key ("" for the top level) -> that level's entries.
    using MapListings = std::map<std::string, std::vector<MapNode>>;
    struct MapProgress {
        int done = 0;
        int total = 0;
        bool operator==(const MapProgress &) const = default;
    };
    // A Space Map entry that could not be moved to the Trash: its name and why, in the cleaner's
    // words (as a failed item of a clean).
    struct MapTrashFailure {
        std::string name;
        std::string message;
        bool operator==(const MapTrashFailure &) const = default;
    };
    // Measures a folder and each entry directly inside it in one walk.
    using SizeWalker = std::function<Scanner::SizeBreakdown(const std::filesystem::path &)>;
    // Scans one category (runs on a worker thread).
    using CategoryScanner = std::function<std::vector<CleanupItem>(Category)>;
    // Cleans items (runs on a worker thread).
    using CleanRunner =
        std::function<CleanResult(const std::vector<CleanupItem> &, bool skipTrash, const Cleaner::Progress &)>;
    // The Trash operations the freeing of trashed items uses (both run on a worker thread): the
    // deletion, and the second try on the same entries when the deletion left some.
    struct TrashOperations {
        std::function<Cleaner::TrashDeletion(const std::vector<std::filesystem::path> &)> deleteFromTrash;
        std::function<bool(const std::vector<std::filesystem::path> &)> retryDeleteFromTrash;
    };
    // Where usage events go: an event name and its properties.
    using EventSink = std::function<void(const std::string &event, const std::map<std::string, std::int64_t> &)>;

    // Sets the defaults, reads the volume figures and the Space Map cache; starts no work.
    explicit AppModel(QObject *parent = nullptr);
    ~AppModel() override;

    // Published state.
    const std::vector<CleanupItem> &items() const { return items_; }
    const std::set<std::string> &selection() const { return selection_; }
    const DiskInfo &disk() const { return disk_; }
    const std::set<Category> &scanning() const { return scanning_; }
    bool hasScanned() const { return hasScanned_; }
    bool isCleaning() const { return isCleaning_; }
    // True while `freeTrashedItems` deletes (from its start until `trashFreeingFinished`).
    bool isFreeingTrash() const { return isFreeingTrash_; }
    const std::optional<CleanResult> &lastResult() const { return lastResult_; }
    const CleanProgress &cleanProgress() const { return cleanProgress_; }
    const std::vector<FolderAccess> &access() const { return access_; }
    const std::optional<MacInfo> &macInfo() const { return macInfo_; }
    const MapListings &map() const { return map_; }
    const std::map<std::string, MapProgress> &mapProgress() const { return mapProgress_; }
    const std::set<std::string> &mapUpdating() const { return mapUpdating_; }
    // How the sizes of the listing of `key` were filled in since it was made: the listing's
    // stamp, which is new whenever the listing is (made anew, or replaced by another), and the
    // positions of its entries whose sizes changed since, in the order they changed. A view
    // that went through the listing once follows it from there, without going through all of a
    // hundred thousand entries again for every frame while their sizes come in. No positions
    // (and stamp 0) while the key has no listing.
    struct MapSizeLog {
        std::uint64_t stamp = 0;
        const std::vector<std::uint32_t> *positions = nullptr;
    };
    MapSizeLog mapSizeLog(const std::string &key) const;
    const std::optional<Category> &route() const { return route_; }
    // Why the last move of a Space Map entry to the Trash failed; none when it worked (an entry
    // that was already gone counts as moved) and until the first move. A scan clears it.
    const std::optional<MapTrashFailure> &mapTrashFailure() const { return mapTrashFailure_; }

    // The three properties views write directly: the page shown, the selected ids (a whole
    // safety group at once) and the Space Map listings (emptied after a move to the Trash).
    void setRoute(std::optional<Category> route);
    void replaceSelection(std::set<std::string> selection);
    void setMap(MapListings map);

    // Lists `folder` (none: the top level) into `map`, shows the sizes the cache remembers and
    // measures every measurable entry in the background, filling the sizes in as they arrive.
    void loadMap(const std::optional<std::filesystem::path> &folder);
    // Moves a Space Map entry to the Trash in the background, by the rule a clean takes a
    // location by. When the move is over, `mapTrashFailure` says whether it failed and why, and
    // whether it worked or not the listings are emptied, so every level is listed and measured
    // again; also when the page that asked is gone by then.
    void moveMapEntryToTrash(const std::filesystem::path &location);

    // Waits until the Space Map's size cache file holds everything measured so far: it is
    // written on a thread of its own, in turn (the model's end waits for the same).
    void flushMapCache() { mapSaver_.waitForDone(); }

    // The walk the Space Map measures with; tests and benchmarks may put another in place.
    void setSizeWalker(SizeWalker walker);
    // The folder that stands for "/" when the top level looks for the system-wide places;
    // tests and the screenshots name a fixture.
    void setSystemRoot(std::filesystem::path root);

    // Whether `window` is shown. While any window is, the background work started from then on
    // leaves a core to the window's thread (see WorkArena); all of it runs at a lower priority
    // than that thread. A window that goes away says it is no longer shown.
    void setWindowShown(const QObject *window, bool shown);
    // How many worker threads the parallel loops of background work started now share.
    int backgroundWorkers() const { return arena_.workers(); }

    // Scan and selection (AppModelScan.cpp).

    // Starts a scan of all eight categories; does nothing while one runs.
    void scan();
    void toggle(const CleanupItem &item);
    // Makes `items` the whole selection within `category`.
    void setSelection(Category category, const std::vector<CleanupItem> &items);
    void selectSmartClean();
    // Checks the watched folders again in the background and stores the result in `access`.
    void recheckAccess();

    // Derived on every read.
    std::vector<CleanupItem> items(Category category) const;
    std::int64_t total(Category category) const;
    std::int64_t total(Safety safety) const;
    std::int64_t reclaimable() const;
    std::vector<CleanupItem> selectedItems() const;
    std::vector<CleanupItem> biggestWins() const;
    std::vector<FolderAccess> blockedFolders() const;
    std::vector<FolderAccess> blockedFolders(Category affecting) const;
    std::vector<Insight> insights() const;

    // Clean run (AppModelClean.cpp).

    // Cleans the selected items in the background, publishing progress; when done updates the
    // items, selection, volume figures and last result. Nothing happens without a selection.
    void clean(bool skipTrash);
    // Deletes for good what the last clean moved to the Trash: those entries only, never other
    // entries of the Trash; what could not be deleted stays listed in the last result. Every
    // call ends with `trashFreeingFinished`, also one that had nothing to do (then on the next
    // turn of the event loop) or that came while a freeing was still running (which is not
    // started twice; the running one's end is announced).
    void freeTrashedItems();

    // Seams for tests and benchmarks.
    void setCategoryScanner(CategoryScanner scanner);
    void setCleanRunner(CleanRunner runner);
    void setTrashOperations(TrashOperations operations);
    void setEventSink(EventSink sink);

signals:
    void itemsChanged();
    void selectionChanged();
    void diskChanged();
    void scanningChanged();
    void hasScannedChanged();
    void isCleaningChanged();
    void isFreeingTrashChanged();
    // A freeing of the Trash has ended (see `freeTrashedItems`), whether or not anything changed.
    void trashFreeingFinished();
    void lastResultChanged();
    void cleanProgressChanged();
    void accessChanged();
    void macInfoChanged();
    void mapChanged();
    // Every Space Map listing was dropped at once (a scan, a clean, a move to the Trash), also
    // any listing still being made: a view that shows a level has it listed again.
    void mapListingsDropped();
    void mapProgressChanged();
    void mapUpdatingChanged();
    void routeChanged();
    void mapTrashFailureChanged();

private:
    // What one background walk of a Space Map entry found.
    struct Measurement {
        // Which of its run's targets it measured: the entry's location (its id) and its place
        // in the listing are the target's, not copied for every result.
        std::size_t target = 0;
        std::int64_t total = 0;
        std::unordered_map<std::string, std::int64_t> children; // first-level entry name -> bytes
        // A folder's own listing with the sizes of the same walk, made beside the walk, and
        // its cache table when it is long.
        std::optional<std::vector<MapNode>> lookAhead;
        std::optional<std::vector<std::pair<std::string, std::int64_t>>> lookAheadSizes;
        // A mount point inside the listed folder: it adds nothing there and was not walked.
        bool ownFileSystem = false;
    };
    // An entry to measure: its position in the run's listing and its location.
    struct Target {
        std::size_t position = 0;
        std::string location;
    };
    using Targets = std::vector<Target>;
    using SizePairs = std::vector<std::pair<std::string, std::int64_t>>; // entry id, bytes
    // The walks of one run, shared by the workers that take its targets in turn.
    struct WalkJob {
        WalkJob(std::uint64_t runId, SizeWalker walker, Targets targets, bool insideFolder)
            : runId(runId)
            , walker(std::move(walker))
            , targets(std::move(targets))
            , insideFolder(insideFolder)
        {
        }
        const std::uint64_t runId;
        const SizeWalker walker;
        const Targets targets;
        // The targets are the entries of a folder, not the top level's places.
        const bool insideFolder;
        std::atomic<std::size_t> next{0};
        // Each target's bytes, written by the worker that measured it before its result is
        // posted, so the cache table of a long listing is made from them off the main thread.
        const std::unique_ptr<std::int64_t[]> totals = std::make_unique_for_overwrite<std::int64_t[]>(targets.size());
    };
    // One measuring of one folder. When a folder is measured again while an earlier measuring
    // still runs (its listing was emptied meanwhile), the newer run owns the folder's progress
    // and updating state; the older one only fills in sizes.
    struct MapRun {
        std::string key;
        std::uint64_t epoch = 0; // the listings' emptying count when it began
        bool listing = false;    // its folder is being listed in the background
        int total = 0;
        int done = 0;
        std::vector<std::string> filledFromCache; // sub-folder keys this run listed from the cache
        std::uint64_t stamp = 0;                  // the listing it measures (see mapStamp)
        std::shared_ptr<const WalkJob> job;       // its walks
    };
    // A listing's entry ids (pointing into the listing's own strings) -> their positions.
    using MapIndex = std::unordered_map<std::string_view, std::size_t>;

    void assertMainThread() const;

    // Scan (AppModelScan.cpp).
    void startMacProbe();
    void mergeCategory(Category category, const std::vector<CleanupItem> &found);

    // Clean run (AppModelClean.cpp).
    void finishClean(CleanResult result);
    void finishFreeingTrash(CleanResult previous, Cleaner::TrashDeletion deletion);

    // Writers of the published state; each announces a real change.
    void setItems(std::vector<CleanupItem> items);
    void appendItems(const std::vector<CleanupItem> &items);
    void setDisk(const DiskInfo &disk);
    void setScanning(std::set<Category> scanning);
    void setHasScanned(bool hasScanned);
    void setIsCleaning(bool isCleaning);
    void setIsFreeingTrash(bool isFreeingTrash);
    void setLastResult(std::optional<CleanResult> result);
    void setCleanProgress(CleanProgress progress);
    void setAccess(std::vector<FolderAccess> access);
    void setMacInfo(std::optional<MacInfo> info);
    void setMapProgress(std::map<std::string, MapProgress> progress);
    void setMapUpdating(std::set<std::string> updating);
    void setMapListing(const std::string &key, std::vector<MapNode> nodes);
    void setMapProgressEntry(const std::string &key, std::optional<MapProgress> progress);
    void setMapUpdatingEntry(const std::string &key, bool updating);
    void setMapTrashFailure(std::optional<MapTrashFailure> failure);

    // Space Map measuring (AppModelMap.cpp).
    std::vector<MapNode> withCachedSizes(const std::string &key, std::vector<MapNode> nodes) const;
    static Targets targetsOf(const std::vector<MapNode> &listing);
    // The entry `id` of the listing of `key`; `position` is where it stood in the listing its
    // run was handed, which still holds when `sameListing` says that listing is still there.
    MapNode *mapEntry(const std::string &key, const std::string &id, std::size_t position, bool sameListing);
    bool listingUnderWay(const std::string &key) const;
    void listedInBackground(std::uint64_t runId, std::vector<MapNode> listing, Targets targets);
    void listed(std::uint64_t runId, std::vector<MapNode> listing, std::optional<Targets> targets = std::nullopt);
    void fillFromCache(std::uint64_t runId, const std::string &childKey, std::vector<MapNode> children);
    void startMeasuring(std::uint64_t runId, Targets targets);
    void walkTurn(const std::shared_ptr<WalkJob> &job);                   // on a worker thread
    static Measurement measure(const WalkJob &job, const Target &target); // on a worker thread
    void applyMeasurement(std::uint64_t runId, Measurement measurement);
    void lookAhead(const std::string &childKey, Measurement &measurement);
    void finishMeasuring(std::uint64_t runId);
    void storeInCache(const std::string &key, const std::vector<MapNode> &nodes);
    void storeInBackground(const std::string &key, std::function<SizePairs()> sizes);
    // Changes whenever the listing under `key` is set anew (not when a size is filled in).
    std::uint64_t mapStamp(const std::string &key) const;
    void saveCache();

    std::vector<CleanupItem> items_;
    std::set<std::string> selection_;
    DiskInfo disk_;
    std::set<Category> scanning_;
    bool hasScanned_ = false;
    bool isCleaning_ = false;
    bool isFreeingTrash_ = false;
    std::optional<CleanResult> lastResult_;
    CleanProgress cleanProgress_;
    std::vector<FolderAccess> access_;
    std::optional<MacInfo> macInfo_;
    MapListings map_;
    std::map<std::string, MapProgress> mapProgress_;
    std::set<std::string> mapUpdating_;
    MapCache mapCache_;
    std::set<std::string> mapMeasuring_;
    std::map<std::string, std::uint64_t> mapFromParent_; // sub-folder key -> run that listed it from the cache
    std::optional<Category> route_ = Category::overview;
    std::optional<MapTrashFailure> mapTrashFailure_;
    Date scanStarted_;

    std::map<std::uint64_t, MapRun> mapRuns_;
    std::map<std::string, std::uint64_t> mapOwner_; // folder key -> its newest running measuring
    std::uint64_t nextMapRun_ = 1;
    std::uint64_t mapEpoch_ = 0;                     // how often the listings were emptied or replaced at once
    std::map<std::string, MapIndex> mapIndex_;       // built for long listings, dropped when one is replaced
    std::map<std::string, std::uint64_t> mapStamps_; // folder key -> stamp of its listing
    std::map<std::string, std::vector<std::uint32_t>> mapSizeLogs_; // folder key -> see mapSizeLog
    std::uint64_t nextMapStamp_ = 1;
    SizeWalker sizeWalker_;
    std::filesystem::path systemRoot_{"/"};
    CategoryScanner categoryScanner_;
    CleanRunner cleanRunner_;
    TrashOperations trashOperations_;
    EventSink eventSink_;
    std::set<const QObject *> shownWindows_;
    WorkArena arena_;                                // the threads and priority of all background work
    QThreadPool workers_;                            // Space Map walks and look-ahead listings
    QThreadPool listings_;                           // Space Map listings of big folders, never queued behind walks
    QThreadPool tasks_;                              // scans, the clean run, the access check, the probe
    MainThreadQueue mainQueue_{this};                // Space Map results on their way back
    MapCacheSaver mapSaver_{mapCache_};              // after the queue: goes first, its results still land
    std::map<std::string, std::uint64_t> mapStores_; // folder key -> how often its sizes were stored
};
