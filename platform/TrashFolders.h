#pragma once

#include "platform/FileDescriptor.h"

#include <filesystem>
#include <optional>
#include <system_error>

// The Trash's own folders ("files" and "info" of TrashLocation), opened from the resolved home
// folder down through descriptors: never following a link and never leaving the home's file
// system. A Trash reached through a link is refused with `throughLink()`, one that lies anywhere
// else (another file system mounted there, a file in its place) with `misplaced()`, and a data
// folder variable that names no Trash (see TrashLocation) with `unavailable()`, so nothing is
// ever moved into it or deleted from it.
class TrashFolders {
public:
    // Opens both folders. With `create`, missing folders are made (mode 0700); without it a
    // missing Trash fails with ENOENT.
    static std::optional<TrashFolders> open(bool create, std::error_code &error);

    // The error given for a Trash that is not a folder inside the home folder on its file system.
    static std::error_code misplaced();
    // The error given for a Trash reached through a symbolic link: then there is no Trash.
    static std::error_code throughLink();
    // The error given when $XDG_DATA_HOME is set to a value that leaves no Trash.
    static std::error_code unavailable();

    int files() const { return files_.get(); }
    int info() const { return info_.get(); }
    // Where `files()` lies, as TrashLocation names it.
    const std::filesystem::path &filesPath() const { return filesPath_; }

private:
    FileDescriptor files_;
    FileDescriptor info_;
    std::filesystem::path filesPath_;
};
