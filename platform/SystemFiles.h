#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The system's own files (/proc, /sys, /etc, /dev) read below a root folder, and what
// uname(2) reports. The computer probe reads everything through this, so that tests can
// hand it a fake root folder; the live answer is root "/" and the kernel's own uname.
class SystemFiles {
public:
    struct Uname {
        std::string nodeName;
        std::string release;
        std::string machine;
    };

    SystemFiles(std::filesystem::path root, Uname uname);
    static SystemFiles live();

    const std::filesystem::path &root() const { return root_; }
    const Uname &uname() const { return uname_; }

    // Where the system path `absolute` lies below the root.
    std::filesystem::path at(const std::filesystem::path &absolute) const;

    // The whole file (read to its end: /proc and /sys report no sizes); none when unreadable.
    std::optional<std::string> read(const std::filesystem::path &absolute) const;
    // The file's text up to its first NUL byte or line break, blanks trimmed; none when
    // unreadable or empty.
    std::optional<std::string> value(const std::filesystem::path &absolute) const;
    // Names of the entries of a folder, sorted; empty when it cannot be listed.
    std::vector<std::string> entries(const std::filesystem::path &absolute) const;
    bool exists(const std::filesystem::path &absolute) const;

    // The system path with every link resolved inside the root (absolute link targets
    // start again at the root); none when a link cannot be read or links loop.
    std::optional<std::filesystem::path> resolve(const std::filesystem::path &absolute) const;

private:
    std::filesystem::path root_;
    Uname uname_;
};
