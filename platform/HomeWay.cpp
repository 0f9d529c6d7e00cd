#include "platform/HomeWay.h"

#include "platform/Home.h"
#include "platform/MountPoint.h"
#include "platform/PathText.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

enum WayErrors { notPlainError = 1, mountPointError, holdsMountError };

class HomeWayErrors : public std::error_category {
public:
    const char *name() const noexcept override { return "home way"; }
    std::string message(int value) const override
    {
        switch (value) {
        case mountPointError:
            return "The location is a mount point.";
        case holdsMountError:
            return "Something is mounted inside the location.";
        default:
            return "The location is reached through a symbolic link, is one, or lies on another file system.";
        }
    }
};

const HomeWayErrors &homeWayErrors()
{
    static const HomeWayErrors category;
    return category;
}

// `location` below `root` as a relative path, or none when it is not strictly below it.
std::optional<fs::path> below(const fs::path &root, const fs::path &location)
{
    if (root == root.root_path() || location == root || !Home::contains(root, location))
        return std::nullopt;
    return location.lexically_relative(root);
}

} // namespace

std::error_code HomeWay::notPlain()
{
    return {notPlainError, homeWayErrors()};
}

std::error_code HomeWay::mountPoint()
{
    return {mountPointError, homeWayErrors()};
}

std::error_code HomeWay::holdsMount()
{
    return {holdsMountError, homeWayErrors()};
}

bool HomeWay::breaksRule(const std::error_code &error)
{
    return error && error.category() == homeWayErrors();
}

std::error_code HomeWay::wayError(std::error_code error)
{
    if (error == std::errc::too_many_symbolic_link_levels || error == std::errc::cross_device_link ||
        error == std::errc::device_or_resource_busy)
        return notPlain();
    return error;
}

std::optional<PlacedEntry> HomeWay::open(const fs::path &root, const fs::path &location, std::string_view mountInfo,
                                         std::error_code &error, bool wholeTree)
{
    error.clear();
    fs::path normal = location.lexically_normal();
    if (!normal.has_filename())
        normal = normal.parent_path();
    const fs::path resolvedRoot = resolvedPath(root).value_or(root);
    std::optional<fs::path> relative = below(root, normal);
    if (!relative)
        relative = below(resolvedRoot, normal);
    if (!relative || relative->empty() || *relative->begin() == "..") {
        error = notPlain();
        return std::nullopt;
    }
    // The folder that holds the entry, opened as a clean opens it: no link, no other file system.
    std::optional<PlacedEntry> entry = PlacedEntry::open(resolvedRoot, resolvedRoot / *relative, error);
    if (!entry) {
        error = wayError(error);
        return std::nullopt;
    }
    if ((error = checkEntry(entry->folder(), entry->name(), mountInfo, wholeTree)))
        return std::nullopt;
    return entry;
}

std::error_code HomeWay::checkEntry(int folder, const std::string &name, std::string_view mountInfo, bool wholeTree)
{
    struct statx entry {};
    if (::statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &entry) != 0)
        return lastSystemError();
    // A link is removed as a link: what it leads to is never what the clean takes.
    if (S_ISLNK(entry.stx_mode))
        return notPlain();
    if (MountPoint::isMountPoint(folder, name, mountInfo))
        return mountPoint();
    if (wholeTree && S_ISDIR(entry.stx_mode)) {
        // The way has no links, so the kernel's path of the folder is how the mount table names it.
        const std::string parent = MountPoint::pathOf(folder);
        if (!parent.empty() && MountPoint::listedBelow(mountInfo, parent == "/" ? "/" + name : parent + "/" + name))
            return holdsMount();
    }
    return {};
}

bool HomeWay::isPlainBelow(const fs::path &root, const fs::path &location, std::string_view mountInfo)
{
    std::error_code error;
    return open(root, location, mountInfo, error).has_value();
}

bool HomeWay::isPlain(const fs::path &location, std::string_view mountInfo)
{
    return isPlainBelow(Home::path(), location, mountInfo);
}

bool HomeWay::reaches(const fs::path &location, std::string_view mountInfo)
{
    std::error_code error;
    return open(Home::path(), location, mountInfo, error, false).has_value();
}

bool HomeWay::isPlain(const fs::path &location)
{
    return isPlain(location, MountPoint::currentMountInfo());
}
