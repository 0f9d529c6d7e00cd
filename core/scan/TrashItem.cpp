#include "core/scan/SystemJunkSteps.h"

#include "core/scan/Size.h"
#include "platform/Home.h"
#include "platform/HomeWay.h"
#include "platform/MountPoint.h"
#include "platform/TrashLocation.h"

#include <set>
#include <string>
#include <system_error>

namespace {
constexpr std::int64_t trashThreshold = 1'000'000;

// One of the Trash's own folders, a folder and not a file. (TrashLocation gives no Trash where a
// folder on the way to these is a link: through a link the "Trash" would be another folder,
// whose contents would be offered for deletion.)
bool isOwnFolder(const std::filesystem::path &folder)
{
    std::error_code error;
    return std::filesystem::symlink_status(folder, error).type() == std::filesystem::file_type::directory;
}

// The names of the entries of `folder` that hold a place claimed before the Trash.
std::set<std::string> entriesHoldingClaims(const Scanner::ClaimedPlaces &claimed, const std::filesystem::path &folder)
{
    std::set<std::string> names;
    for (const std::filesystem::path &place : claimed.below(folder, Scanner::trashClaim)) {
        const std::filesystem::path relative = place.lexically_relative(folder);
        if (!relative.empty())
            names.insert(relative.begin()->native());
    }
    return names;
}
} // namespace

void Scanner::SystemJunk::addTrash(std::vector<CleanupItem> &items)
{
    addTrash(ClaimedPlaces::through(Claimant::systemJunk), items);
}

void Scanner::SystemJunk::addTrash(const ClaimedPlaces &claimed, std::vector<CleanupItem> &items)
{
    // No Trash (a data folder variable that names none, or a Trash reached through a link):
    // nothing is offered, least of all a folder of the user's that the variable points at.
    const auto trash = TrashLocation::folder();
    if (!trash)
        return;
    const std::filesystem::path files = *trash / "files";
    const std::filesystem::path info = *trash / "info";
    // The Trash, or its entries' folder, in a place claimed before it is that place's item's.
    if (!isOwnFolder(files) || claimed.isClaimed(*trash, trashClaim) || claimed.isClaimed(files, trashClaim))
        return;
    const std::vector<std::string> entries = listing(files);
    if (entries.empty())
        return;
    const bool hasDescriptions = isOwnFolder(info) && !claimed.isClaimed(info, trashClaim);
    // A place claimed before the Trash inside it (the caches variable pointed into it) belongs to
    // its own item: the entry that holds it is left out with its description, the others stay.
    const std::set<std::string> heldEntries = entriesHoldingClaims(claimed, files);
    const std::set<std::string> heldDescriptions = entriesHoldingClaims(claimed, info);
    // Each entry goes together with its description, so that emptying leaves no stale
    // ".trashinfo" behind that file managers would show as a broken entry.
    std::vector<std::filesystem::path> locations;
    std::size_t offered = 0;
    const std::string mountInfo = MountPoint::currentMountInfo();
    for (const std::string &name : entries) {
        const std::filesystem::path entry = files / name;
        // Only what a clean takes whole: not a trashed link, nor an entry something is mounted in.
        if (heldEntries.contains(name) || !HomeWay::isPlain(entry, mountInfo))
            continue;
        ++offered;
        locations.push_back(entry);
        const std::filesystem::path description = info / (name + ".trashinfo");
        std::error_code error;
        if (hasDescriptions && !heldDescriptions.contains(name + ".trashinfo") &&
            std::filesystem::symlink_status(description, error).type() == std::filesystem::file_type::regular &&
            HomeWay::isPlain(description, mountInfo))
            locations.push_back(description);
    }
    // As one tree: two entries that share a file (hard links) free it once.
    const std::int64_t total = Scanner::size(locations);
    if (total > trashThreshold)
        items.push_back(
            makeItem("sys:trash", "Trash", Home::abbreviate(*trash),
                     std::to_string(offered) +
                         " items you already deleted. They still use disk space until the Trash is emptied.",
                     Safety::review, total, CleanAction::remove(std::move(locations))));
}
