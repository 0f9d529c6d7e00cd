#pragma once

#include "core/model/CleanupItem.h"

#include <filesystem>
#include <vector>

// Large files, installers, old downloads and old screenshots.
namespace Scanner {

// One walk of each personal folder serves every kind of find: large files and installers in
// the order found, then the old-downloads item, then the old-screenshots item, when present.
std::vector<CleanupItem> scanLargeFiles();

// Home + Downloads, Desktop, Documents, Movies, Music, in that order.
std::vector<std::filesystem::path> largeFileRoots();

} // namespace Scanner
