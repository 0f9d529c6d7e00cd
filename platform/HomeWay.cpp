#include "platform/HomeWay.h"

#include "platform/Home.h"
#include "platform/MountPoint.h"
#include "platform/OpenBeneath.h"

#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace fs = std::filesystem;

namespace {

// `location` below `home` as a relative path, or none when it is not strictly below it.
std::optional<fs::path> below(const fs::path &home, const fs::path &location)
{
    if (home == home.root_path() || location == home || !Home::contains(home, location))
        return std::nullopt;
    return location.lexically_relative(home);
}

// The rules of isPlain; `wholeTree` adds the one for mounts below the entry.
bool plainWay(const fs::path &location, std::string_view mountInfo, bool wholeTree)
{
    fs::path normal = location.lexically_normal();
    if (!normal.has_filename())
        normal = normal.parent_path();
    const fs::path resolvedHome = Home::resolved();
    std::optional<fs::path> relative = below(Home::path(), normal);
    if (!relative)
        relative = below(resolvedHome, normal);
    if (!relative || relative->empty() || *relative->begin() == "..")
        return false;

    std::error_code error;
    const FileDescriptor root = OpenBeneath::root(resolvedHome, error);
    if (!root.valid())
        return false;
    // The folder that holds the entry, opened as a clean opens it: no link, no other file system.
    const FileDescriptor folder = OpenBeneath::folder(root.get(), relative->parent_path(), error);
    if (!folder.valid())
        return false;
    const std::string name = relative->filename().native();
    struct stat folderStatus {};
    struct statx entry {};
    if (::fstat(folder.get(), &folderStatus) != 0 ||
        ::statx(folder.get(), name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &entry) != 0)
        return false;
    // A link is removed as a link: what it leads to is never what the clean takes.
    if (S_ISLNK(entry.stx_mode))
        return false;
    if (makedev(entry.stx_dev_major, entry.stx_dev_minor) != folderStatus.st_dev)
        return false;
    if ((entry.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (entry.stx_attributes & STATX_ATTR_MOUNT_ROOT))
        return false;
    // The way has no links, so this is where the kernel's mount table names the entry.
    const std::string resolved = (resolvedHome / *relative).native();
    if (MountPoint::listedIn(mountInfo, resolved))
        return false;
    return !wholeTree || !S_ISDIR(entry.stx_mode) || !MountPoint::listedBelow(mountInfo, resolved);
}

} // namespace

bool HomeWay::isPlain(const fs::path &location, std::string_view mountInfo)
{
    return plainWay(location, mountInfo, true);
}

bool HomeWay::reaches(const fs::path &location, std::string_view mountInfo)
{
    return plainWay(location, mountInfo, false);
}

bool HomeWay::isPlain(const fs::path &location)
{
    return isPlain(location, MountPoint::currentMountInfo());
}
