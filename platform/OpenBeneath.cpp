#include "platform/OpenBeneath.h"

#include "platform/MountPoint.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <linux/openat2.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

std::atomic<bool> openat2Wanted{true};

// A link opened with O_DIRECTORY | O_NOFOLLOW reads as "not a folder" (ENOTDIR); say what it is,
// ELOOP, as openat2 does, so that a folder swapped for a link is never taken for nothing there.
std::error_code openError(int folder, const char *name)
{
    std::error_code error = lastSystemError();
    struct stat st {};
    if (error.value() == ENOTDIR && ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
        error = {ELOOP, std::generic_category()};
    return error;
}

int openWithRules(int root, const char *relative)
{
    open_how how{};
    how.flags = folderFlags;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_XDEV | RESOLVE_BENEATH;
    return static_cast<int>(::syscall(SYS_openat2, root, relative, &how, sizeof how));
}

// A path longer than the kernel reads in one call (PATH_MAX, a file deep in a tree) is opened a
// part at a time under the same rules, each part from the folder the part before it opened: no
// link and no mount point on any part of the way, and never above where that part starts.
int openWithRulesInParts(int root, const fs::path &relative)
{
    FileDescriptor current(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    if (!current.valid())
        return -1;
    std::string part;
    int failure = 0;
    const auto openPart = [&] {
        FileDescriptor next(openWithRules(current.get(), part.c_str()));
        if (!next.valid()) {
            failure = errno;
            return false;
        }
        current = std::move(next);
        part.clear();
        return true;
    };
    for (const fs::path &component : relative) {
        const std::string &name = component.native();
        if (!part.empty() && part.size() + 1 + name.size() >= PATH_MAX && !openPart())
            break;
        if (!part.empty())
            part += '/';
        part += name;
    }
    if (failure == 0 && !part.empty())
        openPart();
    if (failure != 0) {
        errno = failure;
        return -1;
    }
    return ::fcntl(current.get(), F_DUPFD_CLOEXEC, 0);
}

// The same rules one component at a time, for kernels or sandboxes that lack openat2. A ".."
// goes back to the folder opened before, never above the root.
int openStepwise(int root, const fs::path &relative)
{
    struct stat rootStatus {};
    if (::fstat(root, &rootStatus) != 0)
        return -1;
    std::vector<FileDescriptor> way;
    way.emplace_back(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    if (!way.back().valid())
        return -1;
    for (const fs::path &component : relative) {
        const std::string &name = component.native();
        if (name.empty() || name == ".")
            continue;
        if (name == ".." && way.size() > 1) {
            way.pop_back();
            continue;
        }
        if (name == ".." || name == "/") {
            errno = EXDEV;
            return -1;
        }
        FileDescriptor next(::openat(way.back().get(), name.c_str(), folderFlags | O_NOFOLLOW));
        if (!next.valid()) {
            errno = openError(way.back().get(), name.c_str()).value();
            return -1;
        }
        struct stat st {};
        if (::fstat(next.get(), &st) != 0)
            return -1;
        if (st.st_dev != rootStatus.st_dev || MountPoint::isMountRoot(next.get())) {
            errno = EXDEV;
            return -1;
        }
        way.push_back(std::move(next));
    }
    return ::fcntl(way.back().get(), F_DUPFD_CLOEXEC, 0);
}

} // namespace

FileDescriptor OpenBeneath::root(const fs::path &resolvedRoot, std::error_code &error)
{
    error.clear();
    FileDescriptor fd(::open(resolvedRoot.c_str(), folderFlags | O_NOFOLLOW));
    if (!fd.valid())
        error = openError(AT_FDCWD, resolvedRoot.c_str());
    return fd;
}

FileDescriptor OpenBeneath::folder(int root, const fs::path &relative, std::error_code &error)
{
    error.clear();
    const std::string text = relative.empty() ? std::string(".") : relative.native();
    const bool viaOpenat2 = openat2Wanted;
    int fd = -1;
    if (viaOpenat2)
        fd = text.size() < PATH_MAX ? openWithRules(root, text.c_str()) : openWithRulesInParts(root, relative);
    if (!viaOpenat2 || (fd < 0 && (errno == ENOSYS || errno == EPERM)))
        fd = openStepwise(root, relative);
    if (fd < 0)
        error = lastSystemError();
    return FileDescriptor(fd);
}

bool OpenBeneath::useOpenat2(bool use)
{
    return openat2Wanted.exchange(use);
}
