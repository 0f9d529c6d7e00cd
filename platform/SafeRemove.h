#pragma once

#include <filesystem>
#include <system_error>

// Removal of a file or a whole folder tree that never follows a symbolic link inside it.
// Every entry is reached through the descriptor of the folder that holds it (openat and
// unlinkat with O_NOFOLLOW), so a link swapped in while the tree is removed is removed as a
// link and can never lead the removal elsewhere. Folders on another file system (a mount
// inside the tree, a bind mount included) are not entered.
namespace SafeRemove {

// Removes `location` itself (a link is removed as a link) and everything below it.
// Nothing there counts as success. On failure gives the system's error; what was removed
// before the failure stays removed.
std::error_code remove(const std::filesystem::path &location);

// Removes every entry inside `folder` and keeps the folder. An entry that cannot be removed
// does not keep the others; the first such failure is given. A missing folder counts as success.
std::error_code removeContents(const std::filesystem::path &folder);

} // namespace SafeRemove
