#pragma once

#include "core/model/Category.h"

#include <filesystem>
#include <string>
#include <vector>

// One watched home folder and whether Sorvane could list it at the last check.
struct FolderAccess {
    // The permission that would open the folder (on Linux: read permission on it).
    enum class Permission : int {
        filesAndFolders = 0,
        fullDiskAccess = 1,
    };

    std::string name;
    std::filesystem::path url;
    Permission permission = Permission::filesAndFolders;
    bool readable = false;
    std::vector<Category> affects; // scans whose results are incomplete while it is blocked

    const std::string &id() const { return url.native(); }
    bool operator==(const FolderAccess &) const = default;
};
