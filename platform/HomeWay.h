#pragma once

#include "platform/MountTable.h"
#include "platform/PlacedEntry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// Whether a clean could take a location below the home folder (or below the private temporary
// folder) whole, and the way a clean reaches it. A clean reaches an item from the resolved root
// folder through descriptors (see OpenBeneath): never through a symbolic link, never into another
// file system; it refuses a location that is a link or a mount point and one with another file
// system mounted inside. A scan offers only what passes here, and the clean opens what it takes
// through here at the moment it acts, so what the scan offered is what the clean takes: a link
// or a mount put in place since fails, and nothing is touched.
namespace HomeWay {

// The error for a location that breaks the rule: a link or a mount point on the way, a link at
// the location itself, or a folder on another file system.
std::error_code notPlain();

// The rule broken by the location itself: it is a mount point, or a folder taken whole with
// something mounted below it. The cleaner reads them as notPlain() (see breaksRule); they say
// which it is for a move that no scan offered.
std::error_code mountPoint();
std::error_code holdsMount();

// True for notPlain(), mountPoint() and holdsMount(): the location breaks the rule.
bool breaksRule(const std::error_code &error);

// An error met opening or re-checking the way to a location through descriptors (OpenBeneath,
// PlacedEntry), or met removing or moving the location: a link or another file system on the way
// (ELOOP, EXDEV), a mount met inside a tree being removed (EXDEV) or in the location's place
// (EBUSY), the location or a folder on its way no longer the one that was opened
// (PlacedEntry::changed()) and entries that appeared in a folder while it was removed (ENOTEMPTY)
// become notPlain(): the location is no longer what was offered. Any other error stays as it is.
std::error_code wayError(std::error_code error);

// Opens the folder that holds `location` from the root down, the way a clean does, and checks
// the entry there. `location` must lie strictly below `root`, written below `root` as given (the
// home folder as $HOME gives it, $TMPDIR) or below its resolved form; the way is opened from the
// resolved root. With `wholeTree`, nothing may be mounted below the entry. Gives the entry, or
// none with `error`: notPlain(), mountPoint() or holdsMount() where the rule is broken (a
// location not below the root included), ENOENT or ENOTDIR where nothing is there, else the
// system's error.
std::optional<PlacedEntry> open(const std::filesystem::path &root, const std::filesystem::path &location,
                                const MountTable &mounts, std::error_code &error, bool wholeTree = true);

// As `open`, for a root whose links are already resolved (as a clean's guard gives it) and a
// location written below it: the root is not looked up again for each of many locations.
std::optional<PlacedEntry> openBelowResolved(const std::filesystem::path &resolvedRoot,
                                             const std::filesystem::path &location, const MountTable &mounts,
                                             std::error_code &error, bool wholeTree = true);

// Opens the folder at `folder` itself, reached by the rule of `reaches` (the way from `root` down
// as for `open`; the folder itself no link and no mount point, things mounted below it allowed),
// for a folder whose entries are then each checked in it with `checkEntry`. Gives an invalid
// descriptor with `error` where that fails.
FileDescriptor openFolder(const std::filesystem::path &root, const std::filesystem::path &folder,
                          const MountTable &mounts, std::error_code &error);

// The rule for the entry `name` of a folder that is already open (reached by the rule): not a
// link, not a mount point, a folder on the open folder's file system, and with `wholeTree`
// nothing mounted below it. ENOENT when nothing is there, notPlain(), mountPoint() or
// holdsMount() when the rule is broken.
std::error_code checkEntry(int folder, const std::string &name, const MountTable &mounts, bool wholeTree = true);

// True when `open` would give the entry.
bool isPlainBelow(const std::filesystem::path &root, const std::filesystem::path &location, const MountTable &mounts);

// True when an entry is at `location`, a path strictly below the home folder as Home::path() or
// Home::resolved() writes it, and: every folder on the way down from the resolved home folder is
// a real folder on the home's file system, the entry itself is neither a symbolic link nor a
// mount point (bind mounts included), and nothing is mounted below it. `mounts` is the process's
// mount table (MountTable::current()), read once for many locations.
bool isPlain(const std::filesystem::path &location, const MountTable &mounts);

// As above, reading the mount table for this one location.
bool isPlain(const std::filesystem::path &location);

// As isPlain, but a folder with something mounted below it passes: for a folder whose entries
// are looked at one by one (a caches folder), each of them then passing isPlain or not.
bool reaches(const std::filesystem::path &location, const MountTable &mounts);

} // namespace HomeWay
