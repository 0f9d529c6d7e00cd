#pragma once

#include "core/model/CleanupItem.h"
#include "platform/ApplicationIndex.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Application caches, system folders, backups, temporary files, the Trash, Docker.
namespace Scanner {

// An installed application that owns something.
struct AppInfo {
    std::string name;     // display name with every ".app" removed
    std::string bundleID; // the identifier that was asked for, unchanged
    std::string path;     // the bundle's location

    bool operator==(const AppInfo &) const = default;
};

// The installed application whose identifier is `bundleID`, else the one whose identifier is
// its first three dot-separated parts; none for a name of fewer than two parts. The first
// form builds a fresh application index; a scan passes the one it built.
std::optional<AppInfo> appInfo(std::string_view bundleID);
std::optional<AppInfo> appInfo(std::string_view bundleID, const ApplicationIndex &applications);

// What the scan looks at beyond the home folder; tests put fixture places here.
struct SystemJunkPlaces {
    ApplicationIndex applications;
    std::vector<std::filesystem::path> dockerExecutables;

    // The installed applications and the three usual places of the Docker executable.
    static SystemJunkPlaces standard();
};

// The items in their fixed order: application caches in listing order, "Other app caches",
// the system folders, device backups, old temporary files, the Trash, Docker.
std::vector<CleanupItem> scanSystemJunk();
std::vector<CleanupItem> scanSystemJunk(const SystemJunkPlaces &places);

} // namespace Scanner
