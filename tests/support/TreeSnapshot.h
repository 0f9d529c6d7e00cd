#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// What a folder tree holds, entry by entry, so a test can tell exactly what changed in it.
// Files are known by size, modification time and mode; folders by mode alone (removing an entry
// changes its folder's time, which says nothing of interest); links by their target. Folders
// that cannot be read are recorded without their contents.
struct TreeEntry {
    char kind = '?'; // 'f' file, 'd' folder, 'l' link, 'o' anything else
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    unsigned mode = 0;
    std::string target;
    bool operator==(const TreeEntry &) const = default;
};

// Relative path (bytes, "/"-separated) -> entry; the root itself is not listed.
using TreeSnapshot = std::map<std::string, TreeEntry>;

TreeSnapshot snapshotTree(const std::filesystem::path &root);

// `snapshot` without `relative` and everything below it.
void removeSubtree(TreeSnapshot &snapshot, const std::string &relative);

// One readable line per entry that was added, removed or changed from `before` to `after`.
std::vector<std::string> treeDifferences(const TreeSnapshot &before, const TreeSnapshot &after);
