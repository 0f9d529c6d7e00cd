#pragma once

#include <filesystem>
#include <string>
#include <sys/mount.h>

// A tmpfs, or a bind mount of a folder or file, made for one test and undone when the object
// goes, also when an assertion failed on the way. Mounting needs root: check mounted() and skip
// the test where it was refused. Declare it after the fixture home that holds the mount point,
// so it is undone before the home is removed.
class TemporaryMount {
public:
    // A fresh, empty tmpfs at the existing folder `where`.
    explicit TemporaryMount(const std::filesystem::path &where)
        : where_(where)
    {
        mounted_ = ::mount("sorvane-test", where.c_str(), "tmpfs", 0, "size=16m") == 0;
    }
    // `shown` (a folder or a file) shown at `where` too, which must be of the same kind.
    TemporaryMount(const std::filesystem::path &shown, const std::filesystem::path &where)
        : where_(where)
    {
        mounted_ = ::mount(shown.c_str(), where.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~TemporaryMount()
    {
        if (mounted_)
            ::umount2(where_.c_str(), MNT_DETACH);
    }
    TemporaryMount(const TemporaryMount &) = delete;
    TemporaryMount &operator=(const TemporaryMount &) = delete;

    bool mounted() const { return mounted_; }

private:
    std::filesystem::path where_;
    bool mounted_ = false;
};
