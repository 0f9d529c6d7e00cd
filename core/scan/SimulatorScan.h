#pragma once

#include "core/model/CleanupItem.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Simulator runtimes and devices, and the Android SDK parts.
namespace Scanner {

// Runs the simulator control tool with the given arguments ("simctl" first) and gives its
// standard output, or none when it cannot run or fails.
using SimctlRunner = std::function<std::optional<std::string>(const std::vector<std::string> &args)>;

// Every find holding more than 1,000,000 bytes, in order: runtimes, large devices, the
// unavailable simulators, NDK versions, system images, emulator devices. Removes nothing.
std::vector<CleanupItem> scanSimulators();
// The same with another way to reach the simulator control tool (tests give recorded output).
std::vector<CleanupItem> scanSimulators(const SimctlRunner &simctl);

} // namespace Scanner
