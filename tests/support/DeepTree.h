#pragma once

#include "platform/FileDescriptor.h"
#include "platform/SafeRemove.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A chain of folders with long names whose full path is longer than PATH_MAX, made and read
// through descriptors (the system takes no path that long in one call). The chain
// is removed with everything in it when the object goes, before the fixture that holds it.
class DeepTree {
public:
    // Makes the chain in the existing folder `base`, its top folder named `top`.
    DeepTree(std::filesystem::path base, const std::string &top)
        : base_(std::move(base))
        , relative_(top)
    {
        FileDescriptor folder(::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ::mkdirat(folder.get(), top.c_str(), 0755);
        folder = below(folder, top);
        const std::string name(200, 'd');
        while (folder.valid() && (base_ / relative_).native().size() <= PATH_MAX) {
            ::mkdirat(folder.get(), name.c_str(), 0755);
            folder = below(folder, name);
            relative_ /= name;
        }
    }
    ~DeepTree() { SafeRemove::remove(base_ / *relative_.begin()); }
    DeepTree(const DeepTree &) = delete;
    DeepTree &operator=(const DeepTree &) = delete;

    // The deepest folder.
    std::filesystem::path folder() const { return base_ / relative_; }

    // Writes `bytes` bytes of real data to the file `name` in the deepest folder; gives its path.
    std::filesystem::path writeFile(const std::string &name, std::int64_t bytes, char fill = 'x') const
    {
        const FileDescriptor deepest = open();
        const FileDescriptor file(
            ::openat(deepest.get(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        const std::string block(64 * 1024, fill);
        for (std::int64_t done = 0; file.valid() && done < bytes;) {
            const auto n = static_cast<std::size_t>(std::min<std::int64_t>(bytes - done, std::int64_t(block.size())));
            if (::write(file.get(), block.data(), n) <= 0)
                break;
            done += static_cast<std::int64_t>(n);
        }
        return folder() / name;
    }

    // True when the deepest folder holds an entry `name`.
    bool holds(const std::string &name) const
    {
        const FileDescriptor deepest = open();
        struct stat st {};
        return deepest.valid() && ::fstatat(deepest.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    }

private:
    static FileDescriptor below(const FileDescriptor &folder, const std::string &name)
    {
        return FileDescriptor(::openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }

    FileDescriptor open() const
    {
        FileDescriptor folder(::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        for (const std::filesystem::path &component : relative_)
            folder = below(folder, component.native());
        return folder;
    }

    std::filesystem::path base_;
    std::filesystem::path relative_;
};
