#include "core/scan/AppScan.h"

#include "core/scan/AppScanSteps.h"

#include <tbb/parallel_for.h>

#include <chrono>

std::vector<CleanupItem> Scanner::scanApps()
{
    return scanApps(ApplicationIndex::standardFolders());
}

std::vector<CleanupItem> Scanner::scanApps(const std::vector<std::filesystem::path> &applicationFolders)
{
    std::vector<CleanupItem> items;
    try {
        const std::vector<std::filesystem::path> bundles = ApplicationIndex::bundlesIn(applicationFolders);
        const Date now = std::chrono::system_clock::now();
        // The places claimed before the applications: the cloud downloads are the last of them.
        const ClaimedPlaces claimed = ClaimedPlaces::through(Claimant::iCloud);
        // One task per bundle; each fills only its own slot, so nothing is shared.
        std::vector<std::optional<CleanupItem>> found(bundles.size());
        tbb::parallel_for(std::size_t(0), bundles.size(), std::size_t(1), [&](std::size_t i) {
            try {
                found[i] = Apps::appItem(bundles[i], now, claimed);
            } catch (...) {
            }
        });
        for (std::optional<CleanupItem> &item : found) {
            if (item)
                items.push_back(std::move(*item));
        }
        const std::vector<CleanupItem> orphans = Apps::orphanedLeftovers(ApplicationIndex(applicationFolders));
        items.insert(items.end(), orphans.begin(), orphans.end());
    } catch (...) {
    }
    return items;
}
