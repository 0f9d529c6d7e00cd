#pragma once

#include "core/model/CleanupItem.h"
#include "core/model/Date.h"
#include "core/scan/ClaimedPlaces.h"
#include "core/scan/SystemJunkScan.h"
#include "core/scan/TakenFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The steps of the system junk scan, each appending its items; separate so that tests can
// run one step against a fixture.
namespace Scanner::SystemJunk {

// A System Junk item with the fields every step fills.
CleanupItem makeItem(std::string id, std::string title, std::string path, std::string explanation, Safety safety,
                     std::int64_t size, CleanAction action);

// The system folder rows' paths below the home folder, in table order.
std::vector<std::string> systemFolderPaths();

// Per-application caches over 50,000,000 bytes, then the pool of smaller ones, from the caches
// folder of the home (~/Library/Caches) and its Linux counterpart ($XDG_CACHE_HOME): what is left
// of them once every other claimant's places are left out (ClaimedPlaces). What comes from a
// caches folder that the variable moved (any but ~/.cache) is for the user to review: its items
// are Review, and the pool then names each of its folders in its details.
void addApplicationCaches(const ApplicationIndex &applications, std::vector<CleanupItem> &items);
// The five well-known system folders (and their Linux counterparts) over 1,000,000 bytes each,
// each leaving out what a place `claimed` before it is, holds or lies in.
void addSystemFolders(const ClaimedPlaces &claimed, std::vector<CleanupItem> &items);
// One item per local device backup, whatever its size, unless a place `claimed` before holds it.
void addDeviceBackups(const ClaimedPlaces &claimed, std::vector<CleanupItem> &items);
// The user's own entries of the per-user temporary folder untouched for more than 3 days, for the
// user to review (each named in the item's details) where the folder was moved into the home.
void addOldTemporaryFiles(const std::optional<TakenFolder> &folder, Date now, std::vector<CleanupItem> &items);
// The entries of the freedesktop Trash with their descriptions. Nothing where the Trash is, or
// lies inside, a place `claimed` before it; an entry that holds such a place (a caches variable
// pointed into the Trash) is left out with its description, the other entries stay.
void addTrash(const ClaimedPlaces &claimed, std::vector<CleanupItem> &items);
// As above, with the places claimed before System Junk's as they are now.
void addTrash(std::vector<CleanupItem> &items);
// Docker's disk image with the prune command, when an executable is there.
void addDocker(const std::vector<std::filesystem::path> &executables, std::vector<CleanupItem> &items);

// The names of a folder's entries, sorted; empty when it cannot be listed.
std::vector<std::string> listing(const std::filesystem::path &folder);

} // namespace Scanner::SystemJunk
