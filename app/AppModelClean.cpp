#include "app/AppModel.h"

#include "app/BackgroundTask.h"

#include <algorithm>

void AppModel::setCleanRunner(CleanRunner runner)
{
    if (runner) {
        cleanRunner_ = std::move(runner);
        return;
    }
    cleanRunner_ = [](const std::vector<CleanupItem> &items, bool skipTrash, const Cleaner::Progress &progress) {
        return Cleaner::clean(items, skipTrash, progress);
    };
}

void AppModel::setTrashOperations(TrashOperations operations)
{
    if (!operations.deleteFromTrash)
        operations.deleteFromTrash = [](const std::vector<std::filesystem::path> &urls) {
            return Cleaner::deleteFromTrash(urls);
        };
    if (!operations.retryDeleteFromTrash)
        operations.retryDeleteFromTrash = &Cleaner::retryDeleteFromTrash;
    trashOperations_ = std::move(operations);
}

void AppModel::clean(bool skipTrash)
{
    assertMainThread();
    const std::vector<CleanupItem> selected = selectedItems();
    if (selected.empty())
        return;
    const int total = static_cast<int>(selected.size());
    setIsCleaning(true);
    setCleanProgress({0, total, selected.front().title});

    // Each report becomes its own main-thread call, queued in the order the engine made them;
    // the result is queued after the last report.
    Cleaner::Progress progress = [this, total](int done, const std::string &title) {
        QMetaObject::invokeMethod(
            this,
            [this, done, total, title] {
                setCleanProgress({done, total, title});
            },
            Qt::QueuedConnection);
    };
    runInBackground<CleanResult>(
        tasks_, arena_, this,
        [runner = cleanRunner_, selected, skipTrash, progress] { return runner(selected, skipTrash, progress); },
        [this](CleanResult result) { finishClean(std::move(result)); });
}

void AppModel::finishClean(CleanResult result)
{
    assertMainThread();
    const std::set<std::string> cleaned(result.cleaned.begin(), result.cleaned.end());
    std::vector<CleanupItem> items = items_;
    std::erase_if(items, [&cleaned](const CleanupItem &item) { return cleaned.count(item.id) > 0; });
    setItems(std::move(items));
    std::set<std::string> selection = selection_;
    for (const std::string &id : cleaned)
        selection.erase(id);
    replaceSelection(std::move(selection));
    setDisk(DiskInfo::current());

    const std::int64_t freed = std::max<std::int64_t>(0, result.freeAfter - result.freeBefore);
    const auto itemCount = static_cast<std::int64_t>(result.cleaned.size());
    const auto failureCount = static_cast<std::int64_t>(result.failures.size());
    const std::int64_t expected = result.expectedSize;
    setLastResult(std::move(result));
    setMap({});
    setIsCleaning(false);
    eventSink_("clean_completed",
               {{"items", itemCount}, {"failures", failureCount}, {"freedBytes", freed}, {"expectedBytes", expected}});
}

void AppModel::freeTrashedItems()
{
    assertMainThread();
    if (isFreeingTrash_)
        return; // the running freeing announces its end
    if (!lastResult_ || lastResult_->trashed.empty()) {
        // Nothing to do, but whoever waits for the end hears of it, after this call returns.
        QMetaObject::invokeMethod(this, &AppModel::trashFreeingFinished, Qt::QueuedConnection);
        return;
    }
    setIsFreeingTrash(true);
    const CleanResult previous = *lastResult_;
    runInBackground<Cleaner::TrashDeletion>(
        tasks_, arena_, this,
        [operations = trashOperations_, trashed = previous.trashed] {
            // A failure to run at all counts as a failed deletion, never as a success.
            Cleaner::TrashDeletion outcome;
            outcome.ok = false;
            try {
                outcome = operations.deleteFromTrash(trashed);
            } catch (...) {
            }
            // The second try takes only these entries again: other entries of the Trash are
            // the user's and may still be put back.
            if (!outcome.ok) {
                try {
                    outcome.ok = operations.retryDeleteFromTrash(trashed);
                } catch (...) {
                }
            }
            return outcome;
        },
        [this, previous](Cleaner::TrashDeletion deletion) { finishFreeingTrash(previous, deletion); });
}

void AppModel::finishFreeingTrash(CleanResult previous, Cleaner::TrashDeletion deletion)
{
    assertMainThread();
    CleanResult result = std::move(previous);
    if (deletion.ok) {
        result.trashed.clear();
        result.trashedSize = 0;
    } else {
        // Keep listing what is still in the Trash rather than claim it gone.
        std::erase_if(result.trashed, [](const std::filesystem::path &location) {
            std::error_code error;
            return !std::filesystem::exists(std::filesystem::symlink_status(location, error));
        });
        if (result.trashed.empty())
            result.trashedSize = 0;
    }
    result.freeAfter = DiskInfo::current().available;
    setLastResult(std::move(result));
    setDisk(DiskInfo::current());
    setIsFreeingTrash(false);
    emit trashFreeingFinished();
}
