#pragma once

#include "core/model/CleanupItem.h"

#include <filesystem>
#include <vector>

// Application caches, system folders, backups, temporary files, the Trash, Docker.
namespace Scanner {
std::vector<CleanupItem> scanSystemJunk();
} // namespace Scanner
