#pragma once

#include "core/model/FolderAccess.h"

#include <filesystem>
#include <string>
#include <vector>

// Which watched home folders Sorvane can read, and where the user grants access.
namespace Access {

struct WatchedFolder {
    std::string relativePath; // below the home folder; empty for the Trash
    std::string name;
    FolderAccess::Permission permission;
    std::vector<Category> affects;

    // Where the folder is now: below the home folder, or the Trash where the platform keeps it.
    std::filesystem::path location() const;
};

// The eleven watched folders, in the order they are checked.
const std::vector<WatchedFolder> &watched();

// One entry per watched folder that exists (links followed), in table order. Blocking.
std::vector<FolderAccess> check();

// Whether the names of the entries directly inside `location` can be read now. An empty
// folder is readable; a missing path, a file or a refused listing is not.
bool isReadable(const std::filesystem::path &location);

// The privacy settings address for a permission, as the desktop it was designed for names it.
std::string settingsURL(FolderAccess::Permission permission);

// What a permission is asked about: a folder found blocked (a banner, a folder's row), or the
// permission alone, before any folder is in question (the welcome, Settings' general button).
enum class Topic { blockedFolder, permission };

// What the user must do on this system to let Sorvane read a folder blocked for `permission`;
// shown in place of a settings pane, which Linux does not have. Only a blocked folder is spoken
// of as "this folder".
std::string permissionExplanation(FolderAccess::Permission permission, Topic topic);

} // namespace Access
