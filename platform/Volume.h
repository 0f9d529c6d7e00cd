#pragma once

#include <cstdint>
#include <filesystem>

struct VolumeCapacity {
    std::int64_t total = 0;
    std::int64_t available = 0;
    std::int64_t availableImportant = 0;
};

namespace Volume {
// Capacity of the file system that holds `location` (statvfs); all zero when unreadable.
// Linux has no purgeable space, so "available for important use" equals "available".
VolumeCapacity capacity(const std::filesystem::path &location);
} // namespace Volume
