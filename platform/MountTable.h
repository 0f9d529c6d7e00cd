#pragma once

#include "platform/FileDescriptor.h"

#include <string>
#include <string_view>
#include <vector>

// The mount points of the process's mount table (/proc/self/mountinfo), read and parsed once
// for the many locations a scan or a clean looks at, then asked in logarithmic time. It is a
// picture of one moment: what acts on the file system checks the entry it acts on again through
// the kernel (MountPoint::isMountPoint, SafeRemove), which sees a mount made after the picture,
// and a table read by `current()` tells when the mount table has changed since, so that it is
// read again only then.
class MountTable {
public:
    // No mount points at all.
    MountTable() = default;
    // The mount points of `mountInfo`, the text of /proc/self/mountinfo, whose mount points write
    // a blank, tab, newline and backslash as octal escapes. Not explicit, so that a caller holding
    // the text can pass it where a table is asked for (it is parsed there, for that call).
    MountTable(std::string_view mountInfo);
    MountTable(const std::string &mountInfo)
        : MountTable(std::string_view(mountInfo))
    {
    }
    MountTable(const char *mountInfo)
        : MountTable(std::string_view(mountInfo))
    {
    }

    // The process's mount table now; empty when it cannot be read.
    static MountTable current();

    // True when a file system may have been mounted or unmounted in this process's view since
    // `current()` read the table (the kernel flags the open table when any mount changes), and
    // from then on. Always true for a table made from text, which no one watches.
    bool changed();

    // True when `path` is a mount point of the table.
    bool lists(std::string_view path) const;

    // True when a mount point of the table lies strictly below `folder` (an absolute path with
    // its links resolved; trailing slashes are ignored): what lies there is another file system
    // inside the folder's tree.
    bool listsBelow(std::string_view folder) const;

private:
    std::vector<std::string> mountPoints_; // sorted, each once
    FileDescriptor watched_;               // the table as `current()` read it
    bool changed_ = false;
};
