#pragma once

#include "core/model/CleanupItem.h"

#include <filesystem>
#include <vector>

// Simulator runtimes and devices, and the Android SDK parts.
namespace Scanner {
std::vector<CleanupItem> scanSimulators();
} // namespace Scanner
