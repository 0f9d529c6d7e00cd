#pragma once

#include <filesystem>
#include <sys/mount.h>

// A file system mounted on a folder for the life of the object, unmounted when it ends (also
// when an assertion ends the test early). Mounting needs root; where it is refused, `mounted()`
// is false and the test skips.
class MountedFolder {
public:
    // A fresh, empty tmpfs at `at`.
    explicit MountedFolder(const std::filesystem::path &at)
        : at_(at)
        , mounted_(::mount("sorvane-test", at.c_str(), "tmpfs", 0, "size=64m") == 0)
    {
    }
    // The folder `source` shown again at `at` (a bind mount, on the same file system).
    MountedFolder(const std::filesystem::path &source, const std::filesystem::path &at)
        : at_(at)
        , mounted_(::mount(source.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0)
    {
    }
    ~MountedFolder()
    {
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
    }
    MountedFolder(const MountedFolder &) = delete;
    MountedFolder &operator=(const MountedFolder &) = delete;

    bool mounted() const { return mounted_; }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
};
