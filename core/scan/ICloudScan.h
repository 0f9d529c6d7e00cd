#pragma once

#include "core/model/CleanupItem.h"

#include <filesystem>
#include <vector>

// Cloud files downloaded to this computer.
namespace Scanner {
std::vector<CleanupItem> scanICloud();
} // namespace Scanner
