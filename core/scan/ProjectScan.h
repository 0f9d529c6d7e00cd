#pragma once

#include "core/model/CleanupItem.h"

#include <filesystem>
#include <vector>

// Build output and dependency folders inside the user's projects.
namespace Scanner {
std::vector<std::filesystem::path> defaultProjectRoots();
std::vector<CleanupItem> scanProjects(const std::vector<std::filesystem::path> &roots);
} // namespace Scanner
