#include "core/scan/SystemJunkSteps.h"

#include "core/scan/FileTime.h"
#include "platform/Home.h"
#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "platform/MountTable.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::chrono::seconds oldAge{259'200}; // 3 days
constexpr std::int64_t temporaryThreshold = 5'000'000;

Date modificationDate(const struct stat &st)
{
    return Scanner::fileTime(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
}
} // namespace

void Scanner::SystemJunk::addOldTemporaryFiles(const std::optional<TakenFolder> &taken, Date now,
                                               std::vector<CleanupItem> &items)
{
    if (!taken)
        return;
    const std::filesystem::path &folder = taken->path();
    std::vector<std::filesystem::path> old;
    const MountTable mountInfo = MountTable::current();
    for (const std::string &name : listing(folder)) {
        const std::filesystem::path entry = folder / name;
        struct stat st {};
        // The entry itself, never a link's target. Only the user's own entries are offered:
        // even a private folder may hold what another account (or root) put there.
        if (lstat(entry.c_str(), &st) != 0 || st.st_uid != geteuid())
            continue;
        // Plain files and folders only: sockets and pipes belong to processes that may still
        // run, however old they look, and a link is never what a clean takes.
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            continue;
        if (now - modificationDate(st) <= oldAge)
            continue;
        // Only what a clean takes whole, by the rule it takes it by: not a tmpfs or a bind mount
        // of its own, nothing mounted inside, on the temporary folder's file system.
        if (!HomeWay::isPlainBelow(folder, entry, mountInfo))
            continue;
        // Nor what holds a folder the survey could not read: a project may lie there unseen.
        if (!taken->sawAllOf(entry))
            continue;
        old.push_back(entry);
    }
    // As one tree: entries that share a file (hard links) free it once. The folder's survey
    // measured them already.
    const std::int64_t total = taken->size(old);
    if (total <= temporaryThreshold)
        return;
    const std::size_t count = old.size();
    // A temporary folder in the home may hold files of the user's that merely look old: each entry
    // is named for them to review.
    std::vector<std::string> named;
    if (taken->movedIntoHome()) {
        for (const std::filesystem::path &entry : old)
            named.push_back(Home::abbreviate(entry));
    }
    CleanupItem item =
        makeItem("sys:temp", "Old temporary files", Home::abbreviate(folder),
                 std::to_string(count) + " temp files older than 3 days that apps forgot to clean up.",
                 taken->movedIntoHome() ? Safety::review : Safety::safe, total, CleanAction::remove(std::move(old)));
    item.details = std::move(named);
    items.push_back(std::move(item));
}
