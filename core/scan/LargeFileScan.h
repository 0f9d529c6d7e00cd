#pragma once

#include "core/model/CleanupItem.h"

#include <filesystem>
#include <vector>

// Large files, installers, old downloads and old screenshots.
namespace Scanner {
std::vector<CleanupItem> scanLargeFiles();
} // namespace Scanner
