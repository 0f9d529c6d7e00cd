/*
 * Decides whether an entry below a root may be taken and opens the folder that holds it. open()
 * rewrites the location below the resolved root, and openBelowResolved() then opens the way and
 * runs checkLook() on the entry found. checkEntry() applies the same test inside a folder the
 * caller already holds open, and the yes-or-no functions only ask whether open() gave an entry.
 * Broken rules are reported as codes of one error category, by which breaksRule() tells them from
 * system errors.
 */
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

// The values start at 1 because an error code of 0 reads as success.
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
    // Error categories are compared by address, so each code must refer to this single object;
    // breaksRule() depends on it.
    static const HomeWayErrors category;
    return category;
}

// `location` below `root` as a relative path, or none when it is not strictly below it.
std::optional<fs::path> below(const fs::path &root, const fs::path &location)
{
    // A root of "/" or an empty one is refused outright. Below "/home/a", the location
    // "/home/a/x/y" gives "x/y".
    if (root == root.root_path() || location == root || !Home::contains(root, location))
        return std::nullopt;
    return location.lexically_relative(root);
}

// The rule for an entry of an open folder, read from a look already taken at it (statx, a link
// not followed).
std::error_code checkLook(int folder, const std::string &name, const struct statx &entry, const MountTable &mounts,
                          bool wholeTree)
{
    // A link is removed as a link: what it leads to is never what the clean takes.
    if (S_ISLNK(entry.stx_mode))
        return HomeWay::notPlain();
    if (MountPoint::isMountPoint(folder, name, entry, mounts))
        return HomeWay::mountPoint();
    // Only a folder can have something mounted below it, so other entries skip the lookup in the
    // mount table.
    if (wholeTree && S_ISDIR(entry.stx_mode)) {
        // The way has no links, so the kernel's path of the folder is how the mount table names it.
        const std::string parent = MountPoint::pathOf(folder);
        if (!parent.empty() && mounts.listsBelow(parent == "/" ? "/" + name : parent + "/" + name))
            return HomeWay::holdsMount();
    }
    return {};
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
        error == std::errc::device_or_resource_busy || error == std::errc::directory_not_empty ||
        error == PlacedEntry::changed())
        return notPlain();
    return error;
}

std::optional<PlacedEntry> HomeWay::open(const fs::path &root, const fs::path &location, const MountTable &mounts,
                                         std::error_code &error, bool wholeTree)
{
    error.clear();
    fs::path normal = location.lexically_normal();
    // A trailing slash leaves an empty last name: "/home/a/x/" becomes "/home/a/x", so that the
    // last part names the entry.
    if (!normal.has_filename())
        normal = normal.parent_path();
    // The location may use either spelling of the root. If "/home/a" is a link to "/data/a", then
    // "/home/a/x" and "/data/a/x" both lead to "/data/a/x".
    const fs::path resolvedRoot = resolvedPath(root).value_or(root);
    std::optional<fs::path> relative = below(root, normal);
    if (!relative)
        relative = below(resolvedRoot, normal);
    if (!relative) {
        error = notPlain();
        return std::nullopt;
    }
    return openBelowResolved(resolvedRoot, resolvedRoot / *relative, mounts, error, wholeTree);
}

std::optional<PlacedEntry> HomeWay::openBelowResolved(const fs::path &resolvedRoot, const fs::path &location,
                                                      const MountTable &mounts, std::error_code &error, bool wholeTree)
{
    error.clear();
    fs::path normal = location.lexically_normal();
    if (!normal.has_filename())
        normal = normal.parent_path();
    const std::optional<fs::path> relative = below(resolvedRoot, normal);
    // lexically_relative() gives an empty path when it finds no relative form, and a leading ".."
    // for a location outside the root. Both are refused before anything is opened.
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
    // The assignment is intended: an empty code is false and lets the entry through, with `error`
    // left clear.
    if ((error = checkLook(entry->folder(), entry->name(), entry->seen(), mounts, wholeTree)))
        return std::nullopt;
    return entry;
}

FileDescriptor HomeWay::openFolder(const fs::path &root, const fs::path &folder, const MountTable &mounts,
                                   std::error_code &error)
{
    const auto entry = open(root, folder, mounts, error, false);
    if (!entry)
        return {};
    // open() gives the folder that holds this one, so the folder itself is opened here by name.
    // O_NOFOLLOW makes this fail if a link has taken its place since the check.
    FileDescriptor fd(
        ::openat(entry->folder(), entry->name().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid()) {
        error = wayError(lastSystemError());
        return {};
    }
    // What was opened is what was checked: a mount put in its place meanwhile is not entered.
    struct stat above {};
    struct stat opened {};
    if (::fstat(entry->folder(), &above) != 0 || ::fstat(fd.get(), &opened) != 0) {
        error = lastSystemError();
        return {};
    }
    // A differing device number shows another file system. A bind mount of the same file system
    // keeps the number, so the mount root is asked about as well.
    if (above.st_dev != opened.st_dev || MountPoint::isMountRoot(fd.get())) {
        error = mountPoint();
        return {};
    }
    return fd;
}

std::error_code HomeWay::checkEntry(int folder, const std::string &name, const MountTable &mounts, bool wholeTree)
{
    struct statx entry {};
    // errno has to be read straight after the failed look, before another call can change it.
    if (!MountPoint::statEntry(folder, name, entry))
        return lastSystemError();
    return checkLook(folder, name, entry, mounts, wholeTree);
}

bool HomeWay::isPlainBelow(const fs::path &root, const fs::path &location, const MountTable &mounts)
{
    std::error_code error;
    // The opened entry is dropped again, so the answer describes this moment only; code that acts
    // on the location has to open the way itself.
    return open(root, location, mounts, error).has_value();
}

bool HomeWay::isPlain(const fs::path &location, const MountTable &mounts)
{
    // The unresolved home is enough here, since open() also tries its resolved form.
    return isPlainBelow(Home::path(), location, mounts);
}

bool HomeWay::reaches(const fs::path &location, const MountTable &mounts)
{
    std::error_code error;
    // Passing false for `wholeTree` is the one difference from isPlain().
    return open(Home::path(), location, mounts, error, false).has_value();
}

bool HomeWay::isPlain(const fs::path &location)
{
    return isPlain(location, MountTable::current());
}
