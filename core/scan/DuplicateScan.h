#pragma once

#include "core/model/CleanupItem.h"

#include <filesystem>
#include <vector>

// Sets of identical files, keeping the oldest copy.
namespace Scanner {
std::vector<CleanupItem> scanDuplicates();
} // namespace Scanner
