#include "core/scan/FileDates.h"

#include <fcntl.h>
#include <sys/stat.h>

std::optional<Date> Scanner::created(const std::filesystem::path &file)
{
    struct statx info {};
    if (statx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT, STATX_BTIME, &info) != 0)
        return std::nullopt;
    if (!(info.stx_mask & STATX_BTIME))
        return std::nullopt;
    const auto sinceEpoch =
        std::chrono::seconds(info.stx_btime.tv_sec) + std::chrono::nanoseconds(info.stx_btime.tv_nsec);
    return Date(std::chrono::duration_cast<Date::duration>(sinceEpoch));
}
