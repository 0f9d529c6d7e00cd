#pragma once

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

// Makes `location` (and the folders on its way) a file of `apparentBytes` bytes that takes
// almost no room on the disk.
inline void writeSparse(const std::filesystem::path &location, off_t apparentBytes)
{
    std::filesystem::create_directories(location.parent_path());
    const int fd = ::open(location.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, apparentBytes), 0);
    ::close(fd);
}
