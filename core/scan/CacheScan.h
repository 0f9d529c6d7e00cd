#pragma once

#include "core/model/CleanupItem.h"

#include <filesystem>
#include <vector>

// Developer caches and the Homebrew estimate.
namespace Scanner {
std::vector<CleanupItem> scanCaches();
} // namespace Scanner
