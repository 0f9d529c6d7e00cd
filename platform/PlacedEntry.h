#pragma once

#include "platform/FileDescriptor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>

// One entry of the file system reached through descriptors only. The folder that holds it is
// opened from a trusted root folder down (see OpenBeneath: no links, no mount points, never
// above the root), and every action on the entry is taken relative to that open folder, so a
// folder on the way swapped for a link afterwards cannot redirect it. The entry itself is looked
// at once, when it is opened: every check before the action reads that look, and the action
// goes ahead only while the same entry is still at its name (see stillInPlace).
class PlacedEntry {
public:
    // Opens the folder that holds `location` from `root` and looks at the entry there. Both are
    // absolute paths with their links resolved, and `location` lies strictly below `root`;
    // anything else fails with EXDEV. Nothing at `location` fails with ENOENT.
    static std::optional<PlacedEntry> open(const std::filesystem::path &root, const std::filesystem::path &location,
                                           std::error_code &error);
    // The entry `name` of a folder that is already open, with no root to check the way against.
    // Nothing there fails with ENOENT.
    static std::optional<PlacedEntry> inFolder(FileDescriptor folder, std::string name, std::filesystem::path location,
                                               std::error_code &error);

    // The open folder that holds the entry.
    int folder() const { return folder_.get(); }
    // The entry's own name in that folder.
    const std::string &name() const { return name_; }
    // The entry's path as it was given.
    const std::filesystem::path &location() const { return location_; }
    // The look at the entry taken when it was opened (MountPoint::statEntry: a link is not
    // followed): its kind, identity and owner, and the kernel's mount mark.
    const struct statx &seen() const { return seen_; }

    // Succeeds while the root's path still leads to the root that was opened, the way from it to
    // the folder that was opened, and that folder still holds the entry that was seen, of the
    // same kind, device and inode. A link or a mount put on the way fails with the system's error
    // (ELOOP, EXDEV); anything else that is no longer what was opened fails with `changed()`:
    // another folder in the place of one on the way or of the entry, a link or a mount in the
    // entry's place, a folder on the way or the entry itself moved away (or removed).
    std::error_code stillInPlace() const;

    // The error of stillInPlace for an entry, or a folder on the way to it, that is no longer the
    // one that was opened.
    static std::error_code changed();

private:
    PlacedEntry() = default;
    // Takes the look at the entry; fails with the system's error.
    std::error_code look();

    std::filesystem::path rootPath_;
    FileDescriptor root_;
    FileDescriptor folder_;
    std::filesystem::path relativeFolder_;
    std::string name_;
    std::filesystem::path location_;
    struct statx seen_ {};
};
