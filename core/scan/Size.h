#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Scanner {

// The current user's home folder (see Home::path()).
std::filesystem::path home();

// Allocated size on disk of a file or folder tree; 0 for anything that cannot be measured.
// A location that is a link measures 0; links inside are counted as links, never followed.
// Hidden entries and package contents count; other applications' private data is neither
// entered nor counted; folders themselves add 0; entries that cannot be read add nothing and
// never end the walk. As `du -x` measures: a file with several links (hard links) counts once
// however many of its names lie in the tree, and the walk stays on the location's own file
// system, so a mount point below it adds nothing (the location may be a mount point itself).
// Safe from many threads.
std::int64_t size(const std::filesystem::path &location);

// The locations of one item measured as one tree: a file with several links counts once however
// many of its names lie in them together (npm's `_cacache` and `_npx`, two Trash entries sharing
// a file), so the figure is what removing them all frees. Locations must not lie inside each other.
std::int64_t size(const std::vector<std::filesystem::path> &locations);

// A file with several links as one measured tree counted it: its allocated bytes, once.
struct LinkedFile {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t bytes = 0;
};

// A location's size() with the files of several links it counted, so that locations measured one
// at a time (each on its own figure first) can be added up as one tree afterwards.
struct MeasuredTree {
    std::int64_t bytes = 0;
    std::vector<LinkedFile> linked;
};
MeasuredTree measure(const std::filesystem::path &location);

// The trees together as one: their bytes, with a file of several links that more than one of
// them counted taken once.
std::int64_t sizeTogether(const std::vector<MeasuredTree> &trees);

// Where a walk of measureEntries does not tell `met` the names it meets: below a folder named
// one of `folderNames`, and below one of `places` (absolute, without a trailing "/", below the
// folder walked). What lies there is measured all the same.
struct Unwatched {
    std::vector<std::string> folderNames;
    std::vector<std::string> places;
};

// What one walk of a folder found of the entries directly inside it.
struct EntryMeasures {
    // Each entry's measure, as measure() gives it for the entry alone. Every direct entry has a key
    // (private data, unreadable entries and mount points with 0); none where the folder cannot be
    // walked.
    std::unordered_map<std::string, MeasuredTree> entries;
    // The entries that are or hold a folder the walk could not open or list (one the user may not
    // read, say), or an entry it could not look at: what they hold was not seen.
    std::unordered_set<std::string> unseen;
    // False when the folder's own listing failed part way, or the walk could not finish: entries,
    // and names `met` was to hear, may be missing.
    bool listed = true;
};

// Each entry directly inside `folder` measured as measure() measures it alone, from one walk of the
// folder, which calls `met` (when given) with the name of every entry it meets below the folder, at
// any depth, folders included, except where `unwatched` says: a caller that must look at everything
// the folder holds walks it only once. `met` runs on several threads at once.
EntryMeasures measureEntries(const std::filesystem::path &folder, const std::function<void(std::string_view)> &met = {},
                             const Unwatched &unwatched = {});

// A folder's allocated size and that of each entry directly inside it, from one walk.
struct SizeBreakdown {
    std::int64_t total = 0;
    std::unordered_map<std::string, std::int64_t> children; // entry name -> bytes
};
// Walks as size() does. Every direct entry has a key (private data, unreadable entries and mount
// points with 0), and each other child's figure is its own size(), as `du` of each entry gives
// them. The total is the folder's size(): a file linked from two children counts in both children but
// once in the total, so the children can add up to more than the total. A file, a link, private
// data or anything that cannot be listed gives its size() and no children.
SizeBreakdown sizeBreakdown(const std::filesystem::path &folder);

} // namespace Scanner
