#pragma once

#include <cstdint>

// Capacity of the volume that holds the home folder; a figure that cannot be read is 0.
struct DiskInfo {
    std::int64_t total = 0;
    std::int64_t available = 0;
    std::int64_t availableImportant = 0;

    static DiskInfo current();

    bool operator==(const DiskInfo &) const = default;
};
