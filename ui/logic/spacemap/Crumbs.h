#pragma once

#include <QString>
#include <cstddef>
#include <filesystem>
#include <vector>

// The Space Map's breadcrumb trail from "Computer" to the shown folder.
namespace Crumbs {

struct Crumb {
    QString title;
    QString symbol; // empty: none
    bool active = false;
    std::size_t keep = 0; // clicking it cuts the path to its first `keep` folders
    bool operator==(const Crumb &) const = default;
};

// "Computer" (active at the top level), then one crumb per opened folder named by its last path
// component; the last one is active inside a folder.
std::vector<Crumb> crumbs(const std::vector<std::filesystem::path> &path);

// `path` cut back to its first `keep` folders (unchanged when it is not longer).
std::vector<std::filesystem::path> cut(const std::vector<std::filesystem::path> &path, std::size_t keep);

// The name a crumb shows for a folder: its last path component ("/" for the root).
QString folderTitle(const std::filesystem::path &folder);

} // namespace Crumbs
