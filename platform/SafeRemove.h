#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

// Removal of a file or a whole folder tree that never follows a symbolic link inside it.
// Every entry is reached through the descriptor of the folder that holds it (openat and
// unlinkat with O_NOFOLLOW), so a link swapped in while the tree is removed is removed as a
// link and can never lead the removal elsewhere. Folders on another file system (a mount
// inside the tree, a bind mount included) are not entered, and a location that is itself a
// mount point is refused with EBUSY before anything inside it is touched.
namespace SafeRemove {

// Removes the entry `name` of the open folder `folder` (a link is removed as a link) and
// everything below it. Nothing there counts as success. On failure gives the system's error;
// what was removed before the failure stays removed. Each folder's entries are read once, so
// entries that another program puts in a folder while it is removed keep it, and the removal
// fails with ENOTEMPTY. `emptied` is called with each folder of the tree once its entries are
// gone, just before the folder itself goes; tests use it to change the file system at that moment.
std::error_code removeAt(int folder, const std::string &name, const std::function<void(int folder)> &emptied = {});

// As `removeAt`, for the entry at `location`, whose folder is opened by its path as any
// program would (links on the way to it are followed). Callers that must not be redirected by
// a folder swapped on the way open the folder themselves (see PlacedEntry) and use `removeAt`.
std::error_code remove(const std::filesystem::path &location);

// Removes every entry inside the open folder and keeps the folder. An entry that cannot be
// removed does not keep the others; the first such failure is given.
std::error_code removeContentsOf(int folder);

// As `removeContentsOf`, for the folder at `folder` (which must not be a link). A missing
// folder counts as success.
std::error_code removeContents(const std::filesystem::path &folder);

// Gives the owner back write and search permission on each of the user's own folders in the
// tree at `name` of the open folder `folder` (read-only folders that tools leave behind), never
// following a link and never entering another file system. Folders of others are left as they are.
void allowOwnerAccessBelow(int folder, const std::string &name);

} // namespace SafeRemove
