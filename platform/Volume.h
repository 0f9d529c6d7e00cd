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

// The capacity from statvfs's figures (counts of `fragmentSize`-byte blocks). The total is
// what the user can fill: the blocks in use plus the available ones, as `df` reckons its Use%.
// The blocks that ext4 and others keep for root (5% by default) are neither free to the user
// nor used, so counting them into the total would show them as used space.
VolumeCapacity fromFigures(std::uint64_t blocks, std::uint64_t freeBlocks, std::uint64_t availableBlocks,
                           std::uint64_t fragmentSize);
} // namespace Volume
