#pragma once

#include "platform/MountTable.h"

#include <string>
#include <string_view>
#include <sys/stat.h>

// Telling where another file system (or a bind mount of a folder elsewhere) is mounted, so that
// removing a location never walks into what is mounted there.
namespace MountPoint {

// True when the open file `fd` is the root of a mount, as the kernel marks it.
bool isMountRoot(int fd);

// True when the entry `name` of the open folder `folder` is a mount point: the kernel marks it as
// the root of a mount (bind mounts of a file or folder of the same file system too), or it is a
// folder on another device than the folder that holds it. Only folders are compared by device:
// on an overlay whose layers lie on other file systems, a file reports the device of the layer
// it lies in while its folder reports the overlay's own. A link is never a mount point (it is
// never followed). Where the kernel does not mark mount roots (before Linux 5.8), the process's
// mount table is read for the entry instead; where it does, the mount table is never read, and
// the answer is the file system's at this moment.
bool isMountPoint(int folder, const std::string &name);

// As above, with `mounts` the mount table read once for many entries, asked only where the kernel
// does not mark mount roots.
bool isMountPoint(int folder, const std::string &name, const MountTable &mounts);

// The look at the entry `name` of the open folder `folder` that isMountPoint takes (statx, a
// link not followed, no automount); false with errno set where it fails. A caller that needs the
// entry's kind or device as well passes it on to the two below, so that one look serves both.
bool statEntry(int folder, const std::string &name, struct statx &entry);
bool isMountPoint(int folder, const std::string &name, const struct statx &entry);
bool isMountPoint(int folder, const std::string &name, const struct statx &entry, const MountTable &mounts);

// Where the open file `fd` lies, as the kernel names it (the form the mount table uses); empty
// when it cannot say.
std::string pathOf(int fd);

// What lies at `location` (an absolute path), read without following a link; nothing there
// reads as a file where no file system begins.
struct Entry {
    bool isDirectory = false;
    // Another file system begins here: the kernel marks it as the root of a mount (a bind mount
    // of a folder of the same file system too), or it is a folder on another device than the
    // folder holding it (a btrfs subvolume).
    bool beginsFileSystem = false;
};
// One statx, and a second of the folder holding it for a folder the kernel does not mark. Unlike
// isMountPoint it never reads the mount table, so it is cheap enough for every entry of a listing.
Entry entryAt(const std::string &location);

// True when `path` is the mount point of a line of `mountInfo` (the text of
// /proc/self/mountinfo, whose mount points write a blank, tab, newline and backslash as octal
// escapes). For many paths, parse the text once into a MountTable.
bool listedIn(std::string_view mountInfo, std::string_view path);

// True when a line of `mountInfo` has its mount point strictly below `folder` (an absolute path
// with its links resolved): what lies there is another file system inside the folder's tree.
bool listedBelow(std::string_view mountInfo, std::string_view folder);

// The text of /proc/self/mountinfo; empty when it cannot be read.
std::string currentMountInfo();

// The rest of the text of an open /proc/self/mountinfo, read to its end.
std::string mountInfoFrom(int descriptor);

} // namespace MountPoint
