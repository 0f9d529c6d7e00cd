#include "core/scan/FileDates.h"
#include "core/scan/FileTime.h"

#include <fcntl.h>
#include <sys/stat.h>

std::optional<Date> Scanner::created(const std::filesystem::path &file)
{
    struct statx info {};
    if (statx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT, STATX_BTIME, &info) != 0)
        return std::nullopt;
    if (!(info.stx_mask & STATX_BTIME))
        return std::nullopt;
    return Scanner::fileTime(info.stx_btime.tv_sec, info.stx_btime.tv_nsec);
}
