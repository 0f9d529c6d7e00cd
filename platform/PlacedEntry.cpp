#include "platform/PlacedEntry.h"

#include "platform/MountPoint.h"
#include "platform/OpenBeneath.h"

#include <cerrno>

namespace fs = std::filesystem;

namespace {

class PlacedEntryErrors : public std::error_category {
public:
    const char *name() const noexcept override { return "placed entry"; }
    std::string message(int) const override
    {
        return "The entry, or a folder on the way to it, is no longer the one that was opened.";
    }
};

const PlacedEntryErrors &placedEntryErrors()
{
    static const PlacedEntryErrors category;
    return category;
}

// Something that was there when the entry was opened is gone from its path now: it was moved
// away (or removed), which the action must not take for its own doing.
std::error_code goneSinceOpened(std::error_code error)
{
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return PlacedEntry::changed();
    return error;
}

bool sameEntry(const struct statx &a, const struct statx &b)
{
    return (a.stx_mode & S_IFMT) == (b.stx_mode & S_IFMT) && a.stx_ino == b.stx_ino &&
           a.stx_dev_major == b.stx_dev_major && a.stx_dev_minor == b.stx_dev_minor;
}

} // namespace

std::error_code PlacedEntry::changed()
{
    return {1, placedEntryErrors()};
}

std::optional<PlacedEntry> PlacedEntry::open(const fs::path &root, const fs::path &location, std::error_code &error)
{
    error.clear();
    const fs::path name = location.filename();
    const fs::path relative = location.parent_path().lexically_relative(root);
    const bool beneath = root.is_absolute() && location.is_absolute() && !name.empty() && name != "." && name != ".." &&
                         !relative.empty() && *relative.begin() != "..";
    if (!beneath) {
        error = {EXDEV, std::generic_category()};
        return std::nullopt;
    }
    PlacedEntry entry;
    entry.root_ = OpenBeneath::root(root, error);
    if (error)
        return std::nullopt;
    entry.folder_ = OpenBeneath::folder(entry.root_.get(), relative, error);
    if (error)
        return std::nullopt;
    entry.rootPath_ = root;
    entry.relativeFolder_ = relative;
    entry.name_ = name.native();
    entry.location_ = location;
    if ((error = entry.look()))
        return std::nullopt;
    return entry;
}

std::optional<PlacedEntry> PlacedEntry::inFolder(FileDescriptor folder, std::string name, fs::path location,
                                                 std::error_code &error)
{
    PlacedEntry entry;
    entry.folder_ = std::move(folder);
    entry.name_ = std::move(name);
    entry.location_ = std::move(location);
    if ((error = entry.look()))
        return std::nullopt;
    return entry;
}

std::error_code PlacedEntry::look()
{
    if (!MountPoint::statEntry(folder_.get(), name_, seen_))
        return lastSystemError();
    return {};
}

std::error_code PlacedEntry::stillInPlace() const
{
    if (root_.valid()) {
        const auto same = [](int a, int b) {
            struct stat first {};
            struct stat second {};
            if (::fstat(a, &first) != 0 || ::fstat(b, &second) != 0)
                return lastSystemError();
            if (first.st_dev != second.st_dev || first.st_ino != second.st_ino)
                return changed();
            return std::error_code();
        };
        // The root itself may have been moved away and something else put at its path.
        std::error_code error;
        const FileDescriptor root = OpenBeneath::root(rootPath_, error);
        if (error)
            return goneSinceOpened(error);
        if ((error = same(root.get(), root_.get())))
            return error;
        const FileDescriptor again = OpenBeneath::folder(root_.get(), relativeFolder_, error);
        if (error)
            return goneSinceOpened(error);
        if ((error = same(again.get(), folder_.get())))
            return error;
    }
    // The entry itself: a link, a mount or another entry put at its name, or the entry moved
    // away, would make the action take something that was never offered, or report as freed
    // what still lies elsewhere.
    struct statx now {};
    if (!MountPoint::statEntry(folder_.get(), name_, now))
        return goneSinceOpened(lastSystemError());
    return sameEntry(now, seen_) ? std::error_code() : changed();
}
