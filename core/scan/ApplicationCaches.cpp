#include "core/scan/SystemJunkSteps.h"

#include "core/scan/Size.h"
#include "platform/Home.h"

namespace {
// A cache above this is an item of its own; smaller ones are pooled.
constexpr std::int64_t ownItemThreshold = 50'000'000;
// The pool is offered only above this.
constexpr std::int64_t poolThreshold = 5'000'000;
} // namespace

void Scanner::SystemJunk::addApplicationCaches(const ApplicationIndex &applications, std::vector<CleanupItem> &items)
{
    const std::filesystem::path caches = Scanner::home() / "Library/Caches";
    const std::set<std::string> covered = coveredCachePaths();

    std::vector<std::filesystem::path> pool;
    std::int64_t poolTotal = 0;
    for (const std::string &name : listing(caches)) {
        const std::filesystem::path folder = caches / name;
        if (name.starts_with('.') || covered.contains(folder.native()))
            continue;
        const std::int64_t bytes = Scanner::size(folder);
        if (bytes > ownItemThreshold) {
            const std::optional<AppInfo> owner = appInfo(name, applications);
            CleanupItem item = makeItem("appcache:" + name, (owner ? owner->name : name) + " cache",
                                        Home::abbreviate(folder), "Cache files this app rebuilds as needed.",
                                        Safety::safe, bytes, CleanAction::remove({folder}));
            if (owner) {
                item.blockingApp = owner->bundleID;
                item.iconPath = owner->path;
            }
            items.push_back(std::move(item));
        } else if (bytes > 0) {
            pool.push_back(folder);
            poolTotal += bytes;
        }
    }
    if (poolTotal > poolThreshold) {
        const std::size_t count = pool.size();
        items.push_back(makeItem("appcache:other", "Other app caches", "~/Library/Caches",
                                 std::to_string(count) + " smaller app caches. Rebuilt as needed.", Safety::safe,
                                 poolTotal, CleanAction::remove(std::move(pool))));
    }
}
