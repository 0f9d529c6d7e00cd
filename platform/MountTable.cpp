#include "platform/MountTable.h"

#include "platform/MountPoint.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <unistd.h>

namespace {

// A mount point field with its octal escapes ("\040" for a blank) turned back into bytes.
std::string unescapedMountPoint(std::string_view field)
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

} // namespace

MountTable::MountTable(std::string_view mountInfo)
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
        mountPoints_.push_back(
            unescapedMountPoint(line.substr(from, to == std::string_view::npos ? line.size() - from : to - from)));
    }
    std::sort(mountPoints_.begin(), mountPoints_.end());
    mountPoints_.erase(std::unique(mountPoints_.begin(), mountPoints_.end()), mountPoints_.end());
}

MountTable MountTable::current()
{
    // Opened before it is read: a change from the opening on is flagged, so one made while the
    // table is read makes it read again later rather than go unnoticed.
    FileDescriptor fd(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        return MountTable();
    MountTable table(MountPoint::mountInfoFrom(fd.get()));
    table.watched_ = std::move(fd);
    return table;
}

bool MountTable::changed()
{
    if (changed_ || !watched_.valid())
        return true;
    pollfd watch{watched_.get(), POLLPRI, 0};
    int ready;
    do
        ready = ::poll(&watch, 1, 0);
    while (ready < 0 && errno == EINTR);
    // Asking clears the kernel's flag: the answer is kept.
    changed_ = ready != 0 || (watch.revents & (POLLPRI | POLLERR)) != 0;
    return changed_;
}

bool MountTable::lists(std::string_view path) const
{
    return std::binary_search(mountPoints_.begin(), mountPoints_.end(), path, std::less<>());
}

bool MountTable::listsBelow(std::string_view folder) const
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.remove_suffix(1);
    if (folder.empty())
        return false;
    // The mount points below the folder all begin with "folder/", so they lie together in the
    // sorted table, right from where that prefix would be.
    std::string prefix(folder);
    if (prefix != "/")
        prefix += '/';
    for (auto it = std::lower_bound(mountPoints_.begin(), mountPoints_.end(), prefix); it != mountPoints_.end(); ++it) {
        if (!it->starts_with(prefix))
            break;
        if (it->size() > prefix.size())
            return true;
    }
    return false;
}
