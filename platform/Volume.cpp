#include "platform/Volume.h"

#include <sys/statvfs.h>

VolumeCapacity Volume::capacity(const std::filesystem::path &location)
{
    struct statvfs info {};
    if (statvfs(location.c_str(), &info) != 0)
        return {};
    return fromFigures(info.f_blocks, info.f_bfree, info.f_bavail, info.f_frsize);
}

VolumeCapacity Volume::fromFigures(std::uint64_t blocks, std::uint64_t freeBlocks, std::uint64_t availableBlocks,
                                   std::uint64_t fragmentSize)
{
    // A file system that reports more free than all blocks (a network mount, a bad driver)
    // has nothing in use rather than a negative amount.
    const std::uint64_t used = blocks > freeBlocks ? blocks - freeBlocks : 0;
    const auto blockSize = static_cast<std::int64_t>(fragmentSize);
    const std::int64_t available = static_cast<std::int64_t>(availableBlocks) * blockSize;
    const std::int64_t total = static_cast<std::int64_t>(used + availableBlocks) * blockSize;
    return {total, available, available};
}
