#pragma once

#include "core/model/Category.h"
#include "core/model/HashCombine.h"

#include <cstddef>
#include <filesystem>
#include <functional>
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

// Hashing covers all five fields, as equality does.
template <>
struct std::hash<FolderAccess> {
    std::size_t operator()(const FolderAccess &access) const noexcept
    {
        std::size_t h = std::hash<std::string>()(access.name);
        hashCombine(h, std::hash<std::string>()(access.url.native()));
        hashCombine(h, static_cast<std::size_t>(access.permission));
        hashCombine(h, access.readable ? 1u : 2u);
        for (Category category : access.affects)
            hashCombine(h, static_cast<std::size_t>(category));
        return h;
    }
};
