#pragma once

#include "platform/FileDescriptor.h"

#include <optional>
#include <system_error>

// The Trash's own folders ("files" and "info" of TrashLocation), opened from the resolved home
// folder down through descriptors: never following a link and never leaving the home's file
// system. A Trash that lies anywhere else (a link on the way, another file system mounted
// there, a data folder outside the home) is refused with `misplaced()`, so nothing is ever
// moved into it or deleted from it.
class TrashFolders {
public:
    // Opens both folders. With `create`, missing folders are made (mode 0700); without it a
    // missing Trash fails with ENOENT.
    static std::optional<TrashFolders> open(bool create, std::error_code &error);

    // The error given for a Trash that does not lie inside the home folder on its file system.
    static std::error_code misplaced();

    int files() const { return files_.get(); }
    int info() const { return info_.get(); }

private:
    FileDescriptor files_;
    FileDescriptor info_;
};
