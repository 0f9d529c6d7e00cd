#pragma once

#include "core/model/CleanupItem.h"

#include <filesystem>
#include <string>
#include <vector>

// The Android SDK parts that pile up in a developer's home folder: NDK versions, emulator
// system images and emulator devices.
namespace AndroidSdk {

// NDK version folder names in ascending numeric-aware order (a stable sort); hidden
// entries are left out.
std::vector<std::string> sortedNdkVersions(std::vector<std::string> names);

// The items for the SDKs under `home` (~/Library/Android/sdk, then ~/Android/Sdk, each that
// exists), in order: for each SDK its NDK versions (oldest first, the last one the newest) and
// its system images; then the emulator devices. Sizes are measured on disk;
// nothing here applies a size threshold.
std::vector<CleanupItem> items(const std::filesystem::path &home);

} // namespace AndroidSdk
