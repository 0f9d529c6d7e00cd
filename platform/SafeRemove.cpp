#include "platform/SafeRemove.h"

#include "platform/FileDescriptor.h"
#include "platform/MountPoint.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

// The user's own folders may lack write or search permission for the owner (read-only module
// caches do this); removing their entries needs it back. Done through an O_PATH descriptor of
// the entry itself so that a link put in its place cannot redirect the change.
void allowOwnerAccess(int parent, const char *name)
{
    const FileDescriptor entry(::openat(parent, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!entry.valid())
        return;
    struct stat st {};
    if (::fstat(entry.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return;
    const std::string viaProc = "/proc/self/fd/" + std::to_string(entry.get());
    ::chmod(viaProc.c_str(), (st.st_mode & 07777) | S_IRWXU);
}

using Emptied = std::function<void(int folder)>;

std::error_code removeEntriesOf(int folder, dev_t device, bool everyEntry, const Emptied *emptied);

// Removes the entry `name` of the open folder `parent`, on the file system `device`. A folder
// on another file system or marked as a mount root stops the removal (a mount that appears
// after the caller's own check included). `emptied`, when given, is called with each folder of
// the tree once its entries are gone, just before the folder itself goes.
std::error_code removeEntry(int parent, const char *name, dev_t device, const Emptied *emptied = nullptr)
{
    // A few rounds: the entry may change kind between our look and our action.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (::unlinkat(parent, name, 0) == 0 || errno == ENOENT)
            return {};
        if (errno != EISDIR && errno != EPERM)
            return lastSystemError();
        const int unlinkError = errno;

        int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == EACCES) {
            allowOwnerAccess(parent, name);
            fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (fd < 0) {
            if (errno == ENOENT)
                return {};
            if (unlinkError == EPERM && errno == ENOTDIR)
                return {EPERM, std::generic_category()}; // not a folder: the refusal stands
            if (errno == ELOOP || errno == ENOTDIR)
                continue; // it became a link or a file: unlink it in the next round
            return lastSystemError();
        }
        const FileDescriptor folder(fd);
        struct stat st {};
        if (::fstat(folder.get(), &st) != 0)
            return lastSystemError();
        if (st.st_dev != device || MountPoint::isMountRoot(folder.get()))
            return {EXDEV, std::generic_category()};
        if ((st.st_mode & S_IRWXU) != S_IRWXU && st.st_uid == ::geteuid())
            ::fchmod(folder.get(), (st.st_mode & 07777) | S_IRWXU);
        if (const std::error_code error = removeEntriesOf(folder.get(), device, false, emptied))
            return error;
        if (emptied && *emptied)
            (*emptied)(folder.get());
        // Entries that appeared since the folder was read keep it (ENOTEMPTY): they were never
        // looked at, so they are not removed unseen.
        if (::unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT)
            return {};
        return lastSystemError();
    }
    return {ELOOP, std::generic_category()};
}

// Removes the entries of the open folder `folder`. Stops at the first failure, or with
// `everyEntry` tries them all and gives the first failure.
std::error_code removeEntriesOf(int folder, dev_t device, bool everyEntry, const Emptied *emptied)
{
    // Read all names first, then remove: the listing is not disturbed by the removals, and
    // only one descriptor per level stays open.
    const int listing = ::dup(folder);
    if (listing < 0)
        return lastSystemError();
    DIR *dir = ::fdopendir(listing);
    if (!dir) {
        const std::error_code error = lastSystemError();
        ::close(listing);
        return error;
    }
    ::rewinddir(dir);
    std::vector<std::string> names;
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0)
        return {readError, std::generic_category()};

    std::error_code first;
    for (const std::string &name : names) {
        if (const std::error_code error = removeEntry(folder, name.c_str(), device, emptied)) {
            if (!everyEntry)
                return error;
            if (!first)
                first = error;
        }
    }
    return first;
}

// The folder that holds `location` and its name there, or an error for "/", "." and "..".
std::error_code split(const std::filesystem::path &location, std::filesystem::path &parent, std::string &name)
{
    std::filesystem::path normal = location.lexically_normal();
    if (!normal.empty() && !normal.has_filename())
        normal = normal.parent_path(); // a trailing "/"
    name = normal.filename().native();
    if (name.empty() || name == "." || name == ".." || normal == normal.root_path())
        return {EINVAL, std::generic_category()};
    parent = normal.parent_path();
    if (parent.empty())
        parent = ".";
    return {};
}

// Gives the owner back write and search permission on the user's own folders of the tree at
// `name` in the open folder `parent`, never following a link and never leaving the file system.
void openUp(int parent, const char *name, dev_t device)
{
    allowOwnerAccess(parent, name);
    const FileDescriptor folder(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid())
        return;
    struct stat st {};
    if (::fstat(folder.get(), &st) != 0 || st.st_dev != device || MountPoint::isMountRoot(folder.get()))
        return;
    if ((st.st_mode & S_IRWXU) != S_IRWXU && st.st_uid == ::geteuid())
        ::fchmod(folder.get(), (st.st_mode & 07777) | S_IRWXU);
    const int listing = ::dup(folder.get());
    DIR *dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    std::vector<std::string> folders;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view entryName(entry->d_name);
        if (entryName != "." && entryName != ".." && (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN))
            folders.emplace_back(entryName);
    }
    ::closedir(dir);
    for (const std::string &inner : folders)
        openUp(folder.get(), inner.c_str(), device);
}

} // namespace

std::error_code SafeRemove::removeAt(int folder, const std::string &name, const std::function<void(int)> &emptied)
{
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return {EINVAL, std::generic_category()};
    struct statx entry {};
    if (!MountPoint::statEntry(folder, name, entry))
        return errno == ENOENT ? std::error_code{} : lastSystemError();
    // What is mounted there belongs to another place: refused before anything inside is touched.
    if (MountPoint::isMountPoint(folder, name, entry))
        return {EBUSY, std::generic_category()};
    return removeEntry(folder, name.c_str(), makedev(entry.stx_dev_major, entry.stx_dev_minor), &emptied);
}

std::error_code SafeRemove::remove(const std::filesystem::path &location)
{
    std::filesystem::path parentPath;
    std::string name;
    if (const std::error_code error = split(location, parentPath, name))
        return error;
    const FileDescriptor parent(::open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.valid())
        return errno == ENOENT ? std::error_code{} : lastSystemError();
    return removeAt(parent.get(), name);
}

std::error_code SafeRemove::removeContentsOf(int folder)
{
    struct stat st {};
    if (::fstat(folder, &st) != 0)
        return lastSystemError();
    return removeEntriesOf(folder, st.st_dev, true, nullptr);
}

std::error_code SafeRemove::removeContents(const std::filesystem::path &folder)
{
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid())
        return errno == ENOENT ? std::error_code{} : lastSystemError();
    return removeContentsOf(fd.get());
}

void SafeRemove::allowOwnerAccessBelow(int folder, const std::string &name)
{
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) ||
        MountPoint::isMountPoint(folder, name))
        return;
    openUp(folder, name.c_str(), st.st_dev);
}
