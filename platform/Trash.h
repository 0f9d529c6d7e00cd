#pragma once

#include "platform/PlacedEntry.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

// Moving items into the user's Trash (see TrashLocation for where it lies) and taking them
// out for good. Each entry of `files` has a `.trashinfo` in `info` with the original path and
// the deletion date, as every Linux desktop expects.
namespace Trash {

// Moves `location` into the Trash and records where it came from. Creates the Trash folders
// (mode 0700) when they are missing and picks a name not in use. Gives where the item now lies
// (inside `TrashLocation::filesFolder()`), or none with `error` set. The item is never copied: a
// location on another file system fails with the system's EXDEV error, a mount point with EBUSY.
// A location inside the home folder is reached as a clean reaches it (HomeWay): one that is a
// link, or is reached through a link or on another file system, fails with `HomeWay::notPlain()`,
// a mount point with `HomeWay::mountPoint()` and a folder holding one with `HomeWay::holdsMount()`. A Trash reached
// through a link fails with `TrashFolders::throughLink()`, one on another file system with `TrashFolders::misplaced()`,
// and where there is no Trash (see TrashLocation) the move fails with
// `TrashFolders::unavailable()`; nothing moves.
std::optional<std::filesystem::path> moveToTrash(const std::filesystem::path &location, std::error_code &error);

// As above, for an entry whose folder is already open; `original` is the path recorded in its
// `.trashinfo`. A link or a mount put on the way to the entry since it was opened fails with
// `HomeWay::notPlain()`. `beforeMove` is called when the move has started (the Trash is open and
// a name reserved) just before the entry is checked to be still in place and moved; tests use it
// to change the file system at that moment.
std::optional<std::filesystem::path> moveToTrash(const PlacedEntry &entry, const std::filesystem::path &original,
                                                 std::error_code &error, const std::function<void()> &beforeMove = {});

// The `.trashinfo` file that belongs to an entry of the Trash, or none when `trashed` does not
// lie directly in `TrashLocation::filesFolder()` or there is no Trash.
std::optional<std::filesystem::path> infoFileFor(const std::filesystem::path &trashed);

// Deletes everything in the Trash: the entries of both `files` and `info`. A missing Trash
// is already empty; a misplaced one (see TrashFolders), or none at all, gives false. True
// when nothing was left behind. When an entry cannot be deleted, the others still are and
// every description is kept.
bool empty();

// `path` written as a `.trashinfo` Path value: every byte other than letters, digits,
// "-", "_", ".", "~" and "/" as %XX.
std::string percentEncode(const std::string &path);

} // namespace Trash
