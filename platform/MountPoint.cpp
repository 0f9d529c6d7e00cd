#include "platform/MountPoint.h"

#include "platform/FileDescriptor.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// A mount point field with its octal escapes ("\040" for a blank) turned back into bytes.
std::string unescaped(std::string_view field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
            isOctal(field[i + 3])) {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

std::string readMountInfo()
{
    const FileDescriptor fd(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
    std::string text;
    if (!fd.valid())
        return text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

} // namespace

bool MountPoint::isMountRoot(int fd)
{
    struct statx status {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &status) != 0)
        return false;
    return (status.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (status.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

std::string MountPoint::pathOf(int fd)
{
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer || buffer[0] != '/')
        return {};
    return std::string(buffer, static_cast<std::size_t>(n));
}

namespace {

// The rule of isMountPoint; `mountInfo` is read only when the kernel's own answers say no.
template <typename MountInfo>
bool mountPointAt(int folder, const std::string &name, MountInfo mountInfo)
{
    struct statx entry {};
    if (::statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BASIC_STATS, &entry) != 0)
        return false;
    if (S_ISLNK(entry.stx_mode))
        return false; // a link is never followed, so nothing mounted behind it is reached
    if ((entry.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (entry.stx_attributes & STATX_ATTR_MOUNT_ROOT))
        return true;
    if (S_ISDIR(entry.stx_mode)) {
        struct stat folderStatus {};
        if (::fstat(folder, &folderStatus) != 0)
            return false;
        if (makedev(entry.stx_dev_major, entry.stx_dev_minor) != folderStatus.st_dev)
            return true;
    }
    const std::string parent = MountPoint::pathOf(folder);
    if (parent.empty())
        return false;
    return MountPoint::listedIn(mountInfo(), parent == "/" ? "/" + name : parent + "/" + name);
}

} // namespace

bool MountPoint::isMountPoint(int folder, const std::string &name)
{
    return mountPointAt(folder, name, [] { return readMountInfo(); });
}

bool MountPoint::isMountPoint(int folder, const std::string &name, std::string_view mountInfo)
{
    return mountPointAt(folder, name, [mountInfo] { return mountInfo; });
}

MountPoint::Entry MountPoint::entryAt(const std::string &location)
{
    struct statx status {};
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
        const std::string parent = slash == 0 ? "/" : location.substr(0, slash);
        struct statx above {};
        if (::statx(AT_FDCWD, parent.c_str(), AT_NO_AUTOMOUNT, STATX_TYPE, &above) == 0)
            entry.beginsFileSystem =
                above.stx_dev_major != status.stx_dev_major || above.stx_dev_minor != status.stx_dev_minor;
    }
    return entry;
}

namespace {

// Calls `found` with the mount point of each line of `mountInfo`, unescaped, until it says stop.
template <typename Found>
bool anyMountPoint(std::string_view mountInfo, Found found)
{
    std::size_t start = 0;
    while (start < mountInfo.size()) {
        std::size_t end = mountInfo.find('\n', start);
        if (end == std::string_view::npos)
            end = mountInfo.size();
        const std::string_view line = mountInfo.substr(start, end - start);
        start = end + 1;
        // Fields: id, parent id, major:minor, root, mount point, ...
        std::size_t from = 0;
        for (int field = 0; field < 4 && from != std::string_view::npos; ++field) {
            from = line.find(' ', from);
            if (from != std::string_view::npos)
                ++from;
        }
        if (from == std::string_view::npos)
            continue;
        const std::size_t to = line.find(' ', from);
        const std::string_view field = line.substr(from, to == std::string_view::npos ? line.size() - from : to - from);
        if (found(unescaped(field)))
            return true;
    }
    return false;
}

} // namespace

bool MountPoint::listedIn(std::string_view mountInfo, std::string_view path)
{
    return anyMountPoint(mountInfo, [path](const std::string &mountPoint) { return mountPoint == path; });
}

bool MountPoint::listedBelow(std::string_view mountInfo, std::string_view folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.remove_suffix(1);
    if (folder.empty())
        return false;
    return anyMountPoint(mountInfo, [folder](const std::string &mountPoint) {
        if (folder == "/")
            return mountPoint.size() > 1 && mountPoint.front() == '/';
        return mountPoint.size() > folder.size() + 1 && mountPoint.starts_with(folder) &&
               mountPoint[folder.size()] == '/';
    });
}

std::string MountPoint::currentMountInfo()
{
    return readMountInfo();
}
