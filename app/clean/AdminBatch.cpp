#include "app/clean/AdminBatch.h"

#include "app/clean/CleanGuard.h"
#include "platform/AdminRunner.h"
#include "platform/PathText.h"
#include "platform/PlacedEntry.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

bool onlyTheAdministratorMayChange(const struct stat &folder)
{
    return S_ISDIR(folder.st_mode) && folder.st_uid == 0 && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

bool Cleaner::AdminBatch::covers(const fs::path &location) const
{
    return std::find(removed.begin(), removed.end(), standardised(location)) != removed.end();
}

std::vector<fs::path> Cleaner::adminURLs(const CleanAction &action)
{
    switch (action.kind) {
    case CleanAction::Kind::adminDelete:
        return action.paths;
    case CleanAction::Kind::combo: {
        std::vector<fs::path> all;
        for (const CleanAction &part : action.parts) {
            const auto found = adminURLs(part);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }
    default:
        return {};
    }
}

std::vector<std::string> Cleaner::adminCommand(const std::vector<fs::path> &paths)
{
    std::vector<std::string> argv{"/bin/rm", "-rf", "--"};
    for (const fs::path &p : paths)
        argv.push_back(p.native());
    return argv;
}

Cleaner::AdminBatch Cleaner::adminDelete(const std::vector<fs::path> &urls, AdminRunner *runner)
{
    AdminBatch batch;
    std::vector<fs::path> targets;
    for (const fs::path &url : urls) {
        const fs::path path = standardised(url);
        if (!isApplicationsBundle(path))
            continue;
        // A link in the way must not carry the administrator's removal elsewhere: a bundle
        // that leads out of the Applications folders is left out.
        if (const auto resolved = resolvedPath(path); resolved && !isApplicationsBundle(*resolved))
            continue;
        // The command names the bundle in its folder with the folder's links resolved but
        // its own name as given: `rm` removes a bundle that is a link as a link, never the
        // other application it points to.
        fs::path target = path;
        if (const auto folder = resolvedPath(path.parent_path())) {
            target = *folder / path.filename();
            if (!isApplicationsBundle(target))
                continue;
        }
        if (!adminWayIsSafe(target))
            continue;
        batch.removed.push_back(path);
        targets.push_back(target);
    }
    if (targets.empty() || !runner) {
        batch.granted = false;
        batch.removed.clear();
        return batch;
    }
    batch.granted = runner->run(adminCommand(targets));
    if (!batch.granted)
        batch.removed.clear();
    return batch;
}

bool Cleaner::adminWayIsSafe(const fs::path &target, const fs::path &applications)
{
    struct stat holder {};
    if (::lstat(applications.parent_path().c_str(), &holder) != 0 || !onlyTheAdministratorMayChange(holder))
        return false;
    struct stat folder {};
    if (::lstat(applications.c_str(), &folder) != 0)
        return errno == ENOENT;
    if (target.parent_path() != applications && !onlyTheAdministratorMayChange(folder))
        return false;
    std::error_code error;
    const auto entry = PlacedEntry::open(applications, target, error);
    return entry || error == std::errc::no_such_file_or_directory;
}
