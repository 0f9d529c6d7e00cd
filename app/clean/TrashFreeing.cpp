#include "app/clean/Cleaner.h"

#include "core/model/DiskInfo.h"
#include "platform/HomeWay.h"
#include "platform/MountTable.h"
#include "platform/SafeRemove.h"
#include "platform/Trash.h"
#include "platform/TrashFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Deletes the given entries of the Trash, each with its `.trashinfo`. Only entries directly in
// the Trash's own `files` folder are touched, through the Trash's folders opened from the home
// folder down, so a Trash that was swapped for a link never leads the deletion elsewhere. An
// entry goes only by the rule everything a clean takes goes by (HomeWay): one that has become a
// link or a mount point, or has something mounted inside, stays.
// With `openUpFirst` the user's own read-only folders inside each entry are made writable
// before it is deleted. True when none of them is left.
bool deleteEntries(const std::vector<fs::path> &urls, bool openUpFirst)
{
    bool ok = true;
    std::error_code error;
    const auto folders = TrashFolders::open(false, error);
    MountTable mounts = folders ? MountTable::current() : MountTable();
    for (const fs::path &url : urls) {
        if (!Trash::infoFileFor(url)) {
            ok = false; // not an entry of the Trash: left alone
            continue;
        }
        if (!folders) {
            if (error != std::errc::no_such_file_or_directory)
                ok = false; // a Trash we may not touch: nothing is freed there
            continue;       // no Trash at all: the user emptied it
        }
        const std::string name = url.filename().native();
        struct stat st {};
        if (::fstatat(folders->files(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                ok = false; // there may be something we cannot see: not freed
            continue;       // already gone: the user emptied the Trash
        }
        if (mounts.changed())
            mounts = MountTable::current(); // read again only when a mount came or went
        if (HomeWay::checkEntry(folders->files(), name, mounts)) {
            ok = false;
            continue;
        }
        if (openUpFirst)
            SafeRemove::allowOwnerAccessBelow(folders->files(), name);
        if (SafeRemove::removeAt(folders->files(), name)) {
            ok = false;
            continue;
        }
        SafeRemove::removeAt(folders->info(), name + ".trashinfo");
    }
    return ok;
}

} // namespace

Cleaner::TrashDeletion Cleaner::deleteFromTrash(const std::vector<fs::path> &urls,
                                                const std::function<void(std::chrono::nanoseconds)> &wait)
{
    TrashDeletion outcome;
    const std::int64_t before = DiskInfo::current().available;
    outcome.ok = deleteEntries(urls, false);
    if (wait)
        wait(std::chrono::nanoseconds(1'000'000'000));
    else
        std::this_thread::sleep_for(std::chrono::seconds(1));
    outcome.freed = std::max<std::int64_t>(0, DiskInfo::current().available - before);
    return outcome;
}

bool Cleaner::retryDeleteFromTrash(const std::vector<fs::path> &urls)
{
    return deleteEntries(urls, true);
}
