#pragma once

#include "platform/MountTable.h"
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
// `TrashFolders::unavailable()`; nothing moves. What is mounted inside the item while it moves
// never stays in the Trash either (see the overload below).
std::optional<std::filesystem::path> moveToTrash(const std::filesystem::path &location, std::error_code &error);

// The moments of a move at which tests change the file system: `beforeMove` when the move has
// started (the Trash open, a name reserved), just before the entry is checked to be still in
// place and moved; `afterMove` once it has moved, before it is checked for a mount made meanwhile.
struct MoveCheckpoints {
    std::function<void()> beforeMove;
    std::function<void()> afterMove;
};

// As above, for an entry whose folder is already open; `original` is the path recorded in its
// `.trashinfo`. Just before the move the entry must still be the one that was opened, at the end
// of the same way (PlacedEntry::stillInPlace): a link or a mount put on the way or in its place,
// another entry at its name, or the entry moved away fails with `HomeWay::notPlain()`, and
// nothing moves. `mounts` is the mount table as the caller last read it: when the kernel says a
// mount came or went since, the moved entry is looked up in the table read again, and when
// something is mounted inside it, it is moved back to its place under its own name (never
// replacing what may be there now), its `.trashinfo` is removed and the move fails with
// `HomeWay::holdsMount()`, so that no other file system lies in the Trash for an Empty Trash to
// walk into. Where it cannot be moved back, it stays in the Trash with its `.trashinfo`, the move
// fails with `notMovedBack()` and `stranded` says where it lies.
std::optional<std::filesystem::path> moveToTrash(const PlacedEntry &entry, const std::filesystem::path &original,
                                                 MountTable &mounts, std::error_code &error,
                                                 std::optional<std::filesystem::path> &stranded,
                                                 const MoveCheckpoints &checkpoints = {});

// The error of a move whose item had something mounted inside it once in the Trash and could not
// be moved back.
std::error_code notMovedBack();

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
