#include "platform/StoredFile.h"

#include "platform/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens without blocking (a pipe would otherwise wait for a writer) and keeps the descriptor
// only for a regular file within the limit. Links are followed: a settings file may well be a
// link into a folder of dotfiles, and what it leads to is checked the same way.
int openRegular(const std::filesystem::path &location, std::size_t maximumBytes, int &error)
{
    const int fd = ::open(location.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    error = fd >= 0 ? 0 : errno;
    if (fd < 0)
        return fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<std::size_t>(st.st_size) > maximumBytes) {
        ::close(fd);
        error = EINVAL;
        return -1;
    }
    return fd;
}

} // namespace

StoredFile::State StoredFile::check(const std::filesystem::path &location, std::size_t maximumBytes)
{
    int error = 0;
    const FileDescriptor fd(openRegular(location, maximumBytes, error));
    if (fd.valid())
        return State::readable;
    return error == ENOENT ? State::missing : State::unusable;
}

std::optional<std::string> StoredFile::read(const std::filesystem::path &location, std::size_t maximumBytes)
{
    int error = 0;
    const FileDescriptor fd(openRegular(location, maximumBytes, error));
    if (!fd.valid())
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The file may grow while it is read; the limit holds all the same.
        if (bytes.size() > maximumBytes)
            return std::nullopt;
    }
    return bytes;
}
