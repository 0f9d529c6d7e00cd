#pragma once

#include <cerrno>
#include <system_error>
#include <unistd.h>

// Owns one open file descriptor and closes it when it leaves scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd)
    {
    }
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// The error the last failed system call left in errno.
inline std::error_code lastSystemError()
{
    return {errno, std::generic_category()};
}
