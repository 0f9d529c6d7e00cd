#pragma once

#include "core/model/CleanupItem.h"
#include "core/model/Date.h"
#include "core/scan/SystemJunkScan.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// The steps of the system junk scan, each appending its items; separate so that tests can
// run one step against a fixture.
namespace Scanner::SystemJunk {

// A System Junk item with the fields every step fills.
CleanupItem makeItem(std::string id, std::string title, std::string path, std::string explanation, Safety safety,
                     std::int64_t size, CleanAction action);

// What other items already offer, so that the application caches neither count a byte of it
// again nor offer it a second time.
struct CoveredPlaces {
    std::set<std::string> paths;                  // full paths, whether something is there or not
    std::set<std::pair<dev_t, ino_t>> identities; // of those where something is
    // The roots the project scan walks: what it offers lies anywhere below them.
    std::vector<std::filesystem::path> projectRoots;
    // True when `location` is one of the paths (by path or, for another name of the same entry,
    // by identity), holds one of them further down or lies inside one; or when the project scan
    // offers a place that is, holds or lies inside `location` (projectWalkOffersAround).
    bool overlaps(const std::filesystem::path &location) const;
};

// The places of every developer cache rule and of every system folder row, with their Linux
// counterparts, the Trash, the per-user temporary folder, the Android SDKs' offered folders,
// the folders the large-file and duplicate scans search and the project scan's roots.
CoveredPlaces coveredPlaces();

// The system folder rows' paths below the home folder, in table order.
std::vector<std::string> systemFolderPaths();

// Per-application caches over 50,000,000 bytes, then the pool of smaller ones, from the caches
// folder of the home (~/Library/Caches) and its Linux counterpart ($XDG_CACHE_HOME).
void addApplicationCaches(const ApplicationIndex &applications, std::vector<CleanupItem> &items);
// The five well-known system folders (and their Linux counterparts) over 1,000,000 bytes each.
void addSystemFolders(std::vector<CleanupItem> &items);
// One item per local device backup, whatever its size.
void addDeviceBackups(std::vector<CleanupItem> &items);
// The user's own entries of the per-user temporary folder untouched for more than 3 days.
void addOldTemporaryFiles(const std::optional<std::filesystem::path> &folder, Date now,
                          std::vector<CleanupItem> &items);
// The entries of the freedesktop Trash with their descriptions.
void addTrash(std::vector<CleanupItem> &items);
// Docker's disk image with the prune command, when an executable is there.
void addDocker(const std::vector<std::filesystem::path> &executables, std::vector<CleanupItem> &items);

// The names of a folder's entries, sorted; empty when it cannot be listed.
std::vector<std::string> listing(const std::filesystem::path &folder);

} // namespace Scanner::SystemJunk
