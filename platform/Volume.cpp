#include "platform/Volume.h"

#include <sys/statvfs.h>

VolumeCapacity Volume::capacity(const std::filesystem::path &location)
{
    struct statvfs info {};
    if (statvfs(location.c_str(), &info) != 0)
        return {};
    const auto blockSize = static_cast<std::int64_t>(info.f_frsize);
    const std::int64_t available = static_cast<std::int64_t>(info.f_bavail) * blockSize;
    return {static_cast<std::int64_t>(info.f_blocks) * blockSize, available, available};
}
