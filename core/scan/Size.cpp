#include "core/scan/Size.h"

#include "platform/Home.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A plain serial walk; the measuring work replaces it with the parallel walker.
namespace {
std::int64_t allocated(const struct stat &st)
{
    return S_ISDIR(st.st_mode) ? 0 : static_cast<std::int64_t>(st.st_blocks) * 512;
}

std::int64_t walk(int parent, const char *name)
{
    struct stat st {};
    if (fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    if (!S_ISDIR(st.st_mode))
        return allocated(st);
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    DIR *dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return 0;
    }
    std::int64_t total = 0;
    while (dirent *entry = readdir(dir)) {
        const std::string_view n(entry->d_name);
        if (n == "." || n == "..")
            continue;
        total += walk(dirfd(dir), entry->d_name);
    }
    closedir(dir);
    return total;
}
} // namespace

std::filesystem::path Scanner::home()
{
    return Home::path();
}

std::int64_t Scanner::size(const std::filesystem::path &location)
{
    return walk(AT_FDCWD, location.c_str());
}

Scanner::SizeBreakdown Scanner::sizeBreakdown(const std::filesystem::path &folder)
{
    SizeBreakdown result;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return result;
    while (dirent *entry = readdir(dir)) {
        const std::string_view n(entry->d_name);
        if (n == "." || n == "..")
            continue;
        const std::int64_t bytes = walk(dirfd(dir), entry->d_name);
        result.children.emplace(std::string(n), bytes);
        result.total += bytes;
    }
    closedir(dir);
    return result;
}
