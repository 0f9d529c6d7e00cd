#pragma once

#include "platform/FileDescriptor.h"

#include <filesystem>
#include <system_error>

// Opens folders below a trusted folder through descriptors only. The way down never follows a
// symbolic link, never crosses a mount point (bind mounts included) and never climbs above the
// starting folder, so a folder on the way that was swapped for a link or a mount makes the open
// fail with the system's error instead of leading somewhere else.
namespace OpenBeneath {

// Opens `resolvedRoot`, an absolute path whose links are already resolved, as the folder to
// start from. The last component must be a folder, not a link.
FileDescriptor root(const std::filesystem::path &resolvedRoot, std::error_code &error);

// Opens the folder at `relative` below the open folder `root`; an empty or "." path opens the
// root again. An absolute path, a ".." that leaves the root, a link anywhere on the way
// (ELOOP) or a mount point on the way (EXDEV) fails.
FileDescriptor folder(int root, const std::filesystem::path &relative, std::error_code &error);

// Whether `folder` asks the kernel's openat2 first (the default) or goes down one component at a
// time from the start, as it does where openat2 is refused (ENOSYS, or EPERM under some container
// profiles). Tests turn it off to take that way where openat2 works. Gives the previous setting.
bool useOpenat2(bool use);

} // namespace OpenBeneath
