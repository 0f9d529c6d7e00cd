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
// entered nor counted; folders themselves add 0; a hard-linked file counts once per path;
// entries that cannot be read add nothing and never end the walk. Safe from many threads.
std::int64_t size(const std::filesystem::path &location);

// A folder's allocated size and that of each entry directly inside it, from one walk.
struct SizeBreakdown {
    std::int64_t total = 0;
    std::unordered_map<std::string, std::int64_t> children; // entry name -> bytes
};
// Walks as size() does. Every direct entry has a key (private data and unreadable ones with 0),
// and the children add up to the total. A file, a link, private data or anything that cannot be
// listed gives its size() and no children.
SizeBreakdown sizeBreakdown(const std::filesystem::path &folder);

} // namespace Scanner
