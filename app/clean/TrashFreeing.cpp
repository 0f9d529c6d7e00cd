#include "app/clean/Cleaner.h"

#include "core/model/DiskInfo.h"
#include "platform/SafeRemove.h"
#include "platform/Trash.h"

#include <cerrno>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

Cleaner::TrashDeletion Cleaner::deleteFromTrash(const std::vector<fs::path> &urls,
                                                const std::function<void(std::chrono::nanoseconds)> &wait)
{
    TrashDeletion outcome;
    const std::int64_t before = DiskInfo::current().available;
    for (const fs::path &url : urls) {
        struct stat st {};
        if (::lstat(url.c_str(), &st) != 0) {
            if (errno != ENOENT && errno != ENOTDIR)
                outcome.ok = false; // there may be something we cannot see: not freed
            continue;               // already gone: the user emptied the Trash
        }
        // Only entries of the Trash itself are deleted here; anything else is left alone.
        const auto info = Trash::infoFileFor(url);
        if (!info || SafeRemove::remove(url)) {
            outcome.ok = false;
            continue;
        }
        SafeRemove::remove(*info);
    }
    if (wait)
        wait(std::chrono::nanoseconds(1'000'000'000));
    else
        std::this_thread::sleep_for(std::chrono::seconds(1));
    outcome.freed = std::max<std::int64_t>(0, DiskInfo::current().available - before);
    return outcome;
}

bool Cleaner::emptyTrashWithFinder()
{
    return Trash::empty();
}
