#include "core/scan/SystemJunkSteps.h"

#include "core/scan/Size.h"
#include "platform/Home.h"
#include "platform/HomeWay.h"
#include "platform/MountTable.h"
#include "platform/TrashLocation.h"

#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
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
    // The Trash's two folders are opened once, the way a clean reaches them (from the home folder
    // down, no link, no other file system), and each entry is checked in them by the rule the clean
    // takes it by; the mount table is read once for all of them.
    const MountTable mounts = MountTable::current();
    std::error_code error;
    const FileDescriptor filesFolder = HomeWay::openFolder(Home::path(), files, mounts, error);
    if (!filesFolder.valid())
        return;
    const FileDescriptor infoFolder =
        hasDescriptions ? HomeWay::openFolder(Home::path(), info, mounts, error) : FileDescriptor();
    // Each entry goes together with its description, so that emptying leaves no stale
    // ".trashinfo" behind that file managers would show as a broken entry.
    std::vector<std::filesystem::path> locations;
    std::size_t offered = 0;
    for (const std::string &name : entries) {
        // Only what a clean takes whole: not a trashed link, nor an entry something is mounted in.
        if (heldEntries.contains(name) || HomeWay::checkEntry(filesFolder.get(), name, mounts))
            continue;
        ++offered;
        locations.push_back(files / name);
        const std::string description = name + ".trashinfo";
        struct stat st {};
        if (infoFolder.valid() && !heldDescriptions.contains(description) &&
            ::fstatat(infoFolder.get(), description.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            !HomeWay::checkEntry(infoFolder.get(), description, mounts))
            locations.push_back(info / description);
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
