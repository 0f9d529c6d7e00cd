/*
 * Runs a scan from the main thread and answers questions about what it found. scan() clears the
 * previous results and queues one background task per cleanable category; mergeCategory() takes
 * each result back on the main thread. The set scanning_ serves both as the busy flag and as the
 * countdown to the end of the scan. The selection is a set of item ids kept apart from items_, and
 * each edit changes a copy that goes through replaceSelection(). The const queries work from the
 * current state, so during a scan they cover just the categories merged so far.
 */
#include "app/AppModel.h"

#include "app/BackgroundTask.h"
#include "app/ItemQueries.h"
#include "app/ScanCategory.h"
#include "app/update/Telemetry.h"
#include "core/model/Access.h"
#include "core/model/Preferences.h"
#include "core/scan/SurveyRound.h"

#include <algorithm>

void AppModel::setCategoryScanner(CategoryScanner scanner)
{
    // An empty function selects scanCategory, so the tasks never call an empty scanner.
    categoryScanner_ = scanner ? std::move(scanner) : CategoryScanner(&scanCategory);
}

void AppModel::setEventSink(EventSink sink)
{
    // An empty sink brings back the default, which repacks the figures as Telemetry::Props and
    // sends them.
    if (sink) {
        eventSink_ = std::move(sink);
        return;
    }
    eventSink_ = [](const std::string &event, const std::map<std::string, std::int64_t> &props) {
        Telemetry::Props values;
        for (const auto &[name, value] : props)
            values.emplace(name, value);
        Telemetry::send(event, values);
    };
}

void AppModel::scan()
{
    assertMainThread();
    // While a scan runs, another call changes nothing; otherwise the tasks of both would append to
    // the same items_.
    if (!scanning_.empty())
        return;
    setItems({});
    replaceSelection({});
    setLastResult(std::nullopt);
    setMapTrashFailure(std::nullopt);
    setDisk(DiskInfo::current());
    recheckAccess();
    startMacProbe();
    const std::vector<Category> categories = Categories::cleanable();
    // The whole set is in place before a task starts. Results come back through this thread's
    // event queue, so mergeCategory() finds its category here even when a task finishes at once.
    setScanning(std::set<Category>(categories.begin(), categories.end()));
    scanStarted_ = std::chrono::system_clock::now();
    setMap({});
    loadMap(std::nullopt);

    // The categories look once between them at what the folders that variables name hold, and
    // decide alike whether to take them. Each lets go of the round as its work ends, before its
    // result reaches the model: the round is over before the last result arrives, so a scan
    // started then looks again.
    // (Not const: a task's copy must move out of it, and a const one would only be copied, so the
    // round would last until the pool let go of the task, after its result.)
    auto round = std::make_shared<const Scanner::SurveyRound>();
    for (Category category : categories) {
        // Each task has its own copy of the scanner, so setCategoryScanner() affects later scans
        // only. A scanner that throws yields an empty list, which still reaches mergeCategory()
        // and lets the scan end.
        runInBackground<std::vector<CleanupItem>>(
            tasks_, arena_, this,
            [scanner = categoryScanner_, category, round]() mutable {
                const std::shared_ptr<const Scanner::SurveyRound> held = std::move(round);
                return scanner(category);
            },
            [this, category](std::vector<CleanupItem> found) { mergeCategory(category, found); });
    }
}

void AppModel::startMacProbe()
{
    // The optional makes a throw in load() arrive as nullopt; a plain MacInfo would arrive
    // default-made and look like a real result.
    runInBackground<std::optional<MacInfo>>(
        tasks_, arena_, this, [] { return std::optional<MacInfo>(MacInfo::load()); },
        [this](std::optional<MacInfo> info) {
            // A probe that failed keeps the previous figures.
            if (info)
                setMacInfo(std::move(info));
        });
}

void AppModel::recheckAccess()
{
    assertMainThread();
    runInBackground<std::vector<FolderAccess>>(
        tasks_, arena_, this, [] { return Access::check(); },
        [this](std::vector<FolderAccess> access) { setAccess(std::move(access)); });
}

void AppModel::mergeCategory(Category category, const std::vector<CleanupItem> &found)
{
    assertMainThread();
    const ItemQueries::Merge merged =
        ItemQueries::merge(found, category, Preferences::boolean(Preferences::Key::preselectSafe));

    appendItems(merged.kept);
    if (!merged.preselected.empty()) {
        // Adding to the current selection keeps what was ticked while other categories were still
        // being scanned.
        std::set<std::string> selection = selection_;
        selection.insert(merged.preselected.begin(), merged.preselected.end());
        replaceSelection(std::move(selection));
    }

    std::set<Category> scanning = scanning_;
    scanning.erase(category);
    setScanning(std::move(scanning));
    // With three categories pending, the first two merges return here and the third, whichever
    // category it is, completes the scan.
    if (!scanning_.empty())
        return;

    setHasScanned(true);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - scanStarted_);
    // Sent once per scan, after the last append, so the totals cover every category. Seconds are
    // cut, not rounded: 59.9 counts as 59.
    eventSink_("scan_completed", {{"items", static_cast<std::int64_t>(items_.size())},
                                  {"reclaimableBytes", reclaimable()},
                                  {"safeBytes", total(Safety::safe)},
                                  {"seconds", static_cast<std::int64_t>(elapsed.count())}});
}

void AppModel::toggle(const CleanupItem &item)
{
    assertMainThread();
    std::set<std::string> selection = selection_;
    // erase() returns 1 for an id that was selected and 0 for one that was not, which is then
    // inserted.
    if (!selection.erase(item.id))
        selection.insert(item.id);
    replaceSelection(std::move(selection));
}

void AppModel::setSelection(Category category, const std::vector<CleanupItem> &items)
{
    assertMainThread();
    std::set<std::string> selection = selection_;
    // The selection holds bare ids, so items_ tells which of them belong to the category. Other
    // categories keep theirs, and an empty list deselects the whole category.
    for (const CleanupItem &item : items_) {
        if (item.category == category)
            selection.erase(item.id);
    }
    replaceSelection(selection);
    for (const CleanupItem &item : items)
        selection.insert(item.id);
    replaceSelection(std::move(selection));
}

void AppModel::selectSmartClean()
{
    assertMainThread();
    replaceSelection(ItemQueries::smartCleanSelection(items_));
}

std::vector<CleanupItem> AppModel::items(Category category) const
{
    return ItemQueries::itemsIn(items_, category);
}

std::int64_t AppModel::total(Category category) const
{
    return ItemQueries::total(items_, category);
}

std::int64_t AppModel::total(Safety safety) const
{
    return ItemQueries::total(items_, safety);
}

std::int64_t AppModel::reclaimable() const
{
    return ItemQueries::reclaimable(items_);
}

std::vector<CleanupItem> AppModel::selectedItems() const
{
    return ItemQueries::selectedItems(items_, selection_);
}

std::vector<CleanupItem> AppModel::biggestWins() const
{
    return ItemQueries::biggestWins(items_);
}

std::vector<FolderAccess> AppModel::blockedFolders() const
{
    std::vector<FolderAccess> blocked;
    std::copy_if(access_.begin(), access_.end(), std::back_inserter(blocked),
                 [](const FolderAccess &folder) { return !folder.readable; });
    return blocked;
}

std::vector<FolderAccess> AppModel::blockedFolders(Category affecting) const
{
    std::vector<FolderAccess> blocked = blockedFolders();
    // Drops folders that do not list the category, so one with an empty affects list appears only
    // in the full list.
    std::erase_if(blocked, [affecting](const FolderAccess &folder) {
        return std::find(folder.affects.begin(), folder.affects.end(), affecting) == folder.affects.end();
    });
    return blocked;
}

std::vector<Insight> AppModel::insights() const
{
    return insightsFor(items_);
}
