#pragma once

#include "platform/FileDescriptor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// One entry of the file system reached through descriptors only. The folder that holds it is
// opened from a trusted root folder down (see OpenBeneath: no links, no mount points, never
// above the root), and every action on the entry is taken relative to that open folder, so a
// folder on the way swapped for a link afterwards cannot redirect it.
class PlacedEntry {
public:
    // Opens the folder that holds `location` from `root`. Both are absolute paths with their
    // links resolved, and `location` lies strictly below `root`; anything else fails with EXDEV.
    static std::optional<PlacedEntry> open(const std::filesystem::path &root, const std::filesystem::path &location,
                                           std::error_code &error);
    // The entry `name` of a folder that is already open, with no root to check the way against.
    static PlacedEntry inFolder(FileDescriptor folder, std::string name, std::filesystem::path location);

    // The open folder that holds the entry.
    int folder() const { return folder_.get(); }
    // The entry's own name in that folder.
    const std::string &name() const { return name_; }
    // The entry's path as it was given.
    const std::filesystem::path &location() const { return location_; }

    // Succeeds while the root's path still leads to the root that was opened and the way from
    // it to the folder that was opened. A link or mount put on the way fails with the system's
    // error, another folder in the place of one that was opened with ENOENT.
    std::error_code stillInPlace() const;

private:
    PlacedEntry() = default;

    std::filesystem::path rootPath_;
    FileDescriptor root_;
    FileDescriptor folder_;
    std::filesystem::path relativeFolder_;
    std::string name_;
    std::filesystem::path location_;
};
