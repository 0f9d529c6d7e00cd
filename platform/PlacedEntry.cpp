#include "platform/PlacedEntry.h"

#include "platform/OpenBeneath.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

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
    return entry;
}

PlacedEntry PlacedEntry::inFolder(FileDescriptor folder, std::string name, fs::path location)
{
    PlacedEntry entry;
    entry.folder_ = std::move(folder);
    entry.name_ = std::move(name);
    entry.location_ = std::move(location);
    return entry;
}

std::error_code PlacedEntry::stillInPlace() const
{
    if (!root_.valid())
        return {};
    const auto same = [](int a, int b) {
        struct stat first {};
        struct stat second {};
        if (::fstat(a, &first) != 0 || ::fstat(b, &second) != 0)
            return lastSystemError();
        if (first.st_dev != second.st_dev || first.st_ino != second.st_ino)
            return std::error_code(ENOENT, std::generic_category());
        return std::error_code();
    };
    // The root itself may have been moved away and something else put at its path.
    std::error_code error;
    const FileDescriptor root = OpenBeneath::root(rootPath_, error);
    if (error)
        return error;
    if ((error = same(root.get(), root_.get())))
        return error;
    const FileDescriptor again = OpenBeneath::folder(root_.get(), relativeFolder_, error);
    if (error)
        return error;
    return same(again.get(), folder_.get());
}
