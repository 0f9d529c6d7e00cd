#include "app/clean/Cleaner.h"

#include "app/clean/CleanGuard.h"
#include "app/clean/VariableFolderLook.h"
#include "core/model/DiskInfo.h"
#include "platform/PathText.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// The administrator locations of an action that a clean is to remove: those inside excluded
// folders are left out, as the guard leaves them out of every other removal. One that holds an
// excluded folder makes the whole item fail (`refusal`), and the item gives the batch nothing.
std::vector<fs::path> adminLocations(const CleanAction &action, std::optional<Cleaner::CleanError> &refusal)
{
    std::vector<fs::path> kept;
    for (const fs::path &url : Cleaner::adminURLs(action)) {
        if (Cleaner::insideExcludedFolder(url, {}))
            continue;
        const fs::path given = Cleaner::standardised(url);
        fs::path acted = given;
        if (const auto folder = resolvedPath(given.parent_path()))
            acted = *folder / given.filename();
        if (const auto held = Cleaner::excludedFolderWithin(url, acted)) {
            refusal = Cleaner::CleanError::holdsExcluded(*held);
            return {};
        }
        kept.push_back(url);
    }
    return kept;
}

void report(const Cleaner::Progress &progress, int done, const std::string &title)
{
    if (!progress)
        return;
    try {
        progress(done, title);
    } catch (...) {
        // A failing listener must not stop the clean.
    }
}

} // namespace

CleanResult Cleaner::clean(const std::vector<CleanupItem> &items, bool skipTrash, const Progress &progress,
                           const Environment &environment)
{
    CleanResult result;
    result.freeBefore = DiskInfo::current().available;
    for (const CleanupItem &item : items)
        result.expectedSize += item.size;

    std::vector<std::vector<fs::path>> adminPerItem;
    std::vector<std::optional<CleanError>> adminRefusals(items.size());
    std::vector<fs::path> adminAll;
    for (std::size_t i = 0; i < items.size(); ++i) {
        adminPerItem.push_back(adminLocations(items[i].action, adminRefusals[i]));
        adminAll.insert(adminAll.end(), adminPerItem.back().begin(), adminPerItem.back().end());
    }

    // One look at the folders that variables name for the whole clean: each is walked once at
    // most, however many items took from it.
    VariableFolderLook folders;

    // One batch for all items, so the password is asked for at most once.
    AdminBatch batch;
    if (!adminAll.empty()) {
        try {
            batch = adminDelete(adminAll, environment.admin.get());
        } catch (...) {
            batch = AdminBatch{false, {}};
        }
    }

    for (std::size_t i = 0; i < items.size(); ++i) {
        const CleanupItem &item = items[i];
        report(progress, static_cast<int>(i), item.title);

        if (adminRefusals[i]) {
            result.failures.emplace_back(item.title, adminRefusals[i]->description());
            continue;
        }
        const std::vector<fs::path> &ownAdmin = adminPerItem[i];
        if (!ownAdmin.empty() && !batch.granted) {
            result.failures.emplace_back(item.title, CleanError::adminCancelled().description());
            continue;
        }
        // The batch ran for others but could not take this location: nothing removed it.
        const fs::path *missed = nullptr;
        for (const fs::path &url : ownAdmin) {
            if (!batch.covers(url)) {
                missed = &url;
                break;
            }
        }
        if (missed) {
            result.failures.emplace_back(item.title,
                                         CleanError::adminNotQualified(standardised(*missed).native()).description());
            continue;
        }

        const std::size_t trashedBefore = result.trashed.size();
        std::optional<CleanFailure> failure;
        try {
            failure = perform(item.action, skipTrash, result, environment,
                              FolderCheck{Scanner::VariableFolders::takenBy(item.id), &folders});
        } catch (const std::system_error &e) {
            failure = CleanFailure(e.code());
        } catch (...) {
            failure = CleanFailure(std::make_error_code(std::errc::io_error));
        }
        if (failure) {
            result.failures.emplace_back(item.title, failure->description());
            continue;
        }
        if (result.trashed.size() > trashedBefore)
            result.trashedSize += item.size;
        if (item.action.kind == CleanAction::Kind::evict)
            result.evictedSize += item.size;
        result.cleaned.push_back(item.id);
        result.cleanedItems.push_back({item.title, item.size});
    }

    report(progress, static_cast<int>(items.size()), measuringTitle);
    if (environment.wait)
        environment.wait(settleDelay);
    result.freeAfter = DiskInfo::current().available;
    return result;
}
