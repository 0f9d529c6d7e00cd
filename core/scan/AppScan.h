#pragma once

#include "core/model/CleanupItem.h"

#include <filesystem>
#include <vector>

// Installed applications with their leftovers, and leftovers of removed ones.
namespace Scanner {
std::vector<CleanupItem> scanApps();
} // namespace Scanner
