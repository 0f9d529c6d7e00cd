#include "platform/UserTempFolder.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::filesystem::path> UserTempFolder::path()
{
    const char *tmpdir = std::getenv("TMPDIR");
    if (!tmpdir || tmpdir[0] != '/')
        return std::nullopt;
    char resolved[PATH_MAX];
    if (!::realpath(tmpdir, resolved))
        return std::nullopt;
    struct stat st {};
    if (::stat(resolved, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 07777) != 0700)
        return std::nullopt;
    return std::filesystem::path(resolved);
}
