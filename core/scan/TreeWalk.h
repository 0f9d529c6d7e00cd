#pragma once

#include "core/model/Date.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// A parallel visit of every entry of a folder tree that is not itself a folder, on the same
// engine as Scanner::size: folder descriptors, getdents64 and statx, links reported and never
// followed, unreadable entries skipped without ending the walk. For the scans that look at
// individual files (duplicates, large and old files), which offer what they find: so the walk
// stays on the root's file system, as a clean does, never entering a mount point (a bind mount
// included) nor visiting a file mounted in place.
namespace TreeWalk {

struct Options {
    bool hidden = true;          // visit names beginning with "." (and enter such folders)
    bool packageContents = true; // enter folders with a package extension (Package::hasPackageExtension)
    bool privateData = false;    // enter and visit other applications' private data
    bool dates = false;          // fill in the modification, access and creation dates
    // Folders with exactly one of these names are not entered (".git", build-output folders).
    std::vector<std::string> skippedFolderNames;
    // Places below the root, written as the walk reaches them (the root's path, then the names
    // below it), that are neither entered nor visited: what another item offers.
    std::vector<std::string> skippedPlaces;
};

// One entry that is not a folder: a file, a link (never its target), or another kind of node.
struct Entry {
    std::string_view folder; // the path of the folder holding it, as reached from the root
    std::string_view name;
    std::uint32_t mode = 0; // file type and permission bits
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t size = 0;       // logical length in bytes
    std::int64_t allocated = 0;  // bytes allocated on disk
    Date modified{};             // with Options::dates
    Date accessed{};             // with Options::dates
    std::optional<Date> created; // with Options::dates, when the file system records it

    bool isRegularFile() const;
    bool isSymlink() const;
    std::filesystem::path path() const;
};

// Calls `visit` once for every entry below `root` that is not a folder. `visit` runs on several
// threads at once and in no fixed order: it must be safe for that (collect into thread-local
// results, for example tbb::combinable, and sort afterwards if order matters). A root that is
// missing, a link, a file or private data (unless Options::privateData) visits nothing.
void forEachEntry(const std::filesystem::path &root, const Options &options,
                  const std::function<void(const Entry &)> &visit);

// `Entry::folder` and `Entry::name` are valid only during the call. An exception thrown by
// `visit` ends the listing of that one folder, silently.

// A regular file found by regularFiles().
struct File {
    std::filesystem::path path;
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t size = 0;
    std::int64_t allocated = 0;
    Date modified{};
    Date accessed{};
    std::optional<Date> created;
};

// Every regular file below `root` for which `keep` (when given) is true, sorted by path.
// `keep` runs on several threads at once.
std::vector<File> regularFiles(const std::filesystem::path &root, const Options &options,
                               const std::function<bool(const Entry &)> &keep = {});

} // namespace TreeWalk
