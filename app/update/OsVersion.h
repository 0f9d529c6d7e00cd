#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The running system's name and version as /etc/os-release gives them: NAME and the
// numbers of VERSION_ID ("12" is 12.0.0, "22.04" is 22.4.0). What the file lacks stays
// "Linux" and 0.
struct OsVersion {
    std::string name = "Linux";
    int major = 0;
    int minor = 0;
    int patch = 0;

    // "12.0": what the update feed is told.
    std::string majorMinor() const;
    // "12.0.0": what the user agent names.
    std::string full() const;
};

// From the fields of an os-release file (OsRelease::parse).
OsVersion osVersionFrom(const std::map<std::string, std::string> &fields);

// Reads the file afresh on every call; an unreadable file gives the defaults.
OsVersion readOsVersion(const std::filesystem::path &osRelease = "/etc/os-release");
