#include "core/scan/ProjectScan.h"

#include "core/model/Preferences.h"
#include "core/scan/ClaimedPlaces.h"
#include "core/scan/ProjectItem.h"
#include "core/scan/ProjectRootPlace.h"
#include "core/scan/ProjectWalk.h"
#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "platform/MountTable.h"
#include "platform/PathText.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <optional>
#include <string_view>
#include <tbb/task_group.h>

namespace {

// Where a clean takes a hit of the root `root` (whose links lead to `resolvedRoot`) whole, or none
// where it would refuse it. That is HomeWay's rule, read on the way from where the root leads (a
// root may be a link the user chose; the walk follows no link below it): a hit outside the home
// folder, a mount point or a folder with something mounted inside fails every clean. The clean
// follows no link either, so a hit below a linked root is offered where it lies.
std::optional<std::filesystem::path> takenWholeAt(const std::filesystem::path &location,
                                                  const std::filesystem::path &root,
                                                  const std::optional<std::filesystem::path> &resolvedRoot,
                                                  const MountTable &mountInfo)
{
    if (!resolvedRoot)
        return std::nullopt;
    const std::filesystem::path resolved = *resolvedRoot / location.lexically_relative(root);
    if (!HomeWay::isPlain(resolved, mountInfo))
        return std::nullopt;
    return resolved == location || HomeWay::isPlain(location, mountInfo) ? location : resolved;
}

} // namespace

std::vector<CleanupItem> Scanner::scanProjects(const std::vector<std::filesystem::path> &roots)
{
    const std::vector<ProjectRoot> walked = distinctProjectRoots(roots);
    // Read once here, on the caller's thread: the store need not be safe to read from tasks.
    const std::int64_t staleDays = Preferences::integer(Preferences::Key::staleProjectDays);
    const ProjectWalk::Measure measure = [staleDays](const ProjectHit &hit) {
        return artifactItem(hit, staleDays, std::chrono::system_clock::now());
    };

    // A walk never enters what an earlier claimant claims (the Trash, npm's `_npx`, a cache
    // folder below a project root), nor offers build output that holds it; a root inside such a
    // place finds nothing of its own. The other roots inside a root are left to their own walks.
    // A root that a clean would refuse everything of (outside the home folder, or reached through
    // a mount point) is not walked at all.
    const ClaimedPlaces claimed = ClaimedPlaces::through(Claimant::projects);
    const MountTable mountsBefore = MountTable::current();
    std::vector<std::vector<std::filesystem::path>> skipped(walked.size());
    std::vector<bool> walks(walked.size(), false);
    for (std::size_t i = 0; i < walked.size(); ++i) {
        walks[i] = walksProjectRoot(projectRootPlace(walked[i].folder, mountsBefore)) &&
                   !claimed.isClaimed(walked[i].folder, {Claimant::projects});
        skipped[i] = claimed.below(walked[i].folder, {Claimant::projects});
        skipped[i].insert(skipped[i].end(), walked[i].innerRoots.begin(), walked[i].innerRoots.end());
    }

    std::vector<std::vector<CleanupItem>> found(walked.size());
    std::vector<std::size_t> finishedAs(walked.size(), 0);
    std::atomic<std::size_t> finishing{0};
    tbb::task_group group;
    for (std::size_t i = 0; i < walked.size(); ++i) {
        group.run([&, i] {
            try {
                if (walks[i])
                    found[i] = ProjectWalk::run(walked[i].folder, measure, skipped[i]);
            } catch (...) {
                found[i].clear();
            }
            finishedAs[i] = finishing.fetch_add(1);
        });
    }
    group.wait();

    std::vector<std::size_t> order(walked.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return finishedAs[a] < finishedAs[b]; });

    // The finds are checked as the walks left them.
    const MountTable mountInfo = MountTable::current();
    std::vector<CleanupItem> items;
    for (std::size_t i : order) {
        const std::optional<std::filesystem::path> resolvedRoot = resolvedPath(walked[i].folder);
        for (CleanupItem &item : found[i]) {
            if (item.size <= projectArtifactMinimumBytes)
                continue;
            const std::filesystem::path location = item.action.urls().front();
            const auto taken = takenWholeAt(location, walked[i].folder, resolvedRoot, mountInfo);
            if (!taken)
                continue;
            if (*taken != location)
                item.action = CleanAction::remove({*taken});
            items.push_back(std::move(item));
        }
    }
    return items;
}
