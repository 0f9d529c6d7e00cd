#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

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
