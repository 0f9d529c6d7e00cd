/*
 * Decides whether a descriptor, a folder entry or a path begins another file system, from the
 * kernel's mount root mark, then from device numbers, and for folder entries from the mount table
 * as a last resort. The isMountPoint overloads differ only in who takes the statx look and where
 * the table comes from; they all end in mountPointAt. The functions at the end fetch the mount
 * table's text or answer from text already at hand.
 */
#include "platform/MountPoint.h"

#include "platform/FileDescriptor.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

bool MountPoint::isMountRoot(int fd)
{
    struct statx status {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &status) != 0)
        return false;
    // The mask says whether the attribute is supported at all, so false covers both "not a mount
    // root" and "cannot tell".
    return (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (status.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

std::string MountPoint::pathOf(int fd)
{
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    // readlink adds no terminator and cuts a long target silently, so a completely full buffer
    // counts as cut off. Targets without a leading slash, such as "pipe:[123]", are not paths.
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer || buffer[0] != '/')
        return {};
    return std::string(buffer, static_cast<std::size_t>(n));
}

namespace {

// The rule of isMountPoint. Where the kernel marks the roots of mounts (statx's
// STATX_ATTR_MOUNT_ROOT, since Linux 5.8) its mark is the answer, read at this moment, so a
// mount made after any picture of the mount table is seen; only where it does not is `mounts()`
// asked, a table of the mount points.
template <typename Mounts>
bool mountPointAt(int folder, const std::string &name, const struct statx &entry, Mounts mounts)
{
    if (S_ISLNK(entry.stx_mode))
        return false; // a link is never followed, so nothing mounted behind it is reached
    const bool kernelMarks = entry.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT;
    if (kernelMarks && (entry.stx_attributes & STATX_ATTR_MOUNT_ROOT))
        return true;
    // Compared even where the kernel marks mount roots: a btrfs subvolume has a device number of
    // its own without being one. This must therefore come before the kernel's "no" is taken as
    // final.
    if (S_ISDIR(entry.stx_mode)) {
        struct stat folderStatus {};
        if (::fstat(folder, &folderStatus) != 0)
            return false;
        if (makedev(entry.stx_dev_major, entry.stx_dev_minor) != folderStatus.st_dev)
            return true;
    }
    if (kernelMarks)
        return false;
    const std::string parent = MountPoint::pathOf(folder);
    if (parent.empty())
        return false;
    // Under "/" the name is joined without a second slash, since "//name" would not equal the
    // table's "/name".
    return mounts().lists(parent == "/" ? "/" + name : parent + "/" + name);
}

} // namespace

bool MountPoint::statEntry(int folder, const std::string &name, struct statx &entry)
{
    return ::statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS, &entry) == 0;
}

bool MountPoint::isMountPoint(int folder, const std::string &name)
{
    struct statx entry {};
    // An entry that cannot be looked at gives false, the same as one that is no mount point.
    return statEntry(folder, name, entry) && isMountPoint(folder, name, entry);
}

bool MountPoint::isMountPoint(int folder, const std::string &name, const MountTable &mounts)
{
    struct statx entry {};
    return statEntry(folder, name, entry) && isMountPoint(folder, name, entry, mounts);
}

bool MountPoint::isMountPoint(int folder, const std::string &name, const struct statx &entry)
{
    // The table is read inside the lambda, so the cost arises only when mountPointAt reaches its
    // last step.
    return mountPointAt(folder, name, entry, [] { return MountTable::current(); });
}

bool MountPoint::isMountPoint(int folder, const std::string &name, const struct statx &entry, const MountTable &mounts)
{
    // The return type is spelled out because a plain lambda would return the table by value
    // instead of by reference.
    return mountPointAt(folder, name, entry, [&mounts]() -> const MountTable & { return mounts; });
}

MountPoint::Entry MountPoint::entryAt(const std::string &location)
{
    struct statx status {};
    // Asking for the type is enough: the attributes and device numbers have no request bit of
    // their own.
    if (::statx(AT_FDCWD, location.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &status) != 0)
        return {};
    Entry entry;
    entry.isDirectory = S_ISDIR(status.stx_mode);
    if ((status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (status.stx_attributes & STATX_ATTR_MOUNT_ROOT)) {
        entry.beginsFileSystem = true;
    } else if (entry.isDirectory) {
        const std::size_t slash = location.find_last_of('/');
        if (slash == std::string::npos || location.size() == 1)
            return entry; // a relative name or "/" itself: nothing above to compare with
        // "/home" has its only slash at the front, so its parent is "/"; "/mnt/disk" gives "/mnt".
        const std::string parent = slash == 0 ? "/" : location.substr(0, slash);
        struct statx above {};
        // Unlike the entry itself, a parent that is a link is followed, because the folder it
        // leads to is the one that holds the entry.
        if (::statx(AT_FDCWD, parent.c_str(), AT_NO_AUTOMOUNT, STATX_TYPE, &above) == 0)
            entry.beginsFileSystem =
                above.stx_dev_major != status.stx_dev_major || above.stx_dev_minor != status.stx_dev_minor;
    }
    return entry;
}

bool MountPoint::listedIn(std::string_view mountInfo, std::string_view path)
{
    return MountTable(mountInfo).lists(path);
}

bool MountPoint::listedBelow(std::string_view mountInfo, std::string_view folder)
{
    return MountTable(mountInfo).listsBelow(folder);
}

std::string MountPoint::currentMountInfo()
{
    const FileDescriptor fd(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
    return fd.valid() ? mountInfoFrom(fd.get()) : std::string();
}

std::string MountPoint::mountInfoFrom(int descriptor)
{
    std::string text;
    char buffer[65536];
    // One read may return only part of the table, so reading goes on until it gives 0. An error
    // other than EINTR also ends the loop, and the text read so far is returned.
    for (;;) {
        const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}
